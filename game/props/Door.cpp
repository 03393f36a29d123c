#include "game/props/Door.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/props/GameTags.h"
#include "game/services/AudioManager.h"

using namespace hush;

namespace {
// A door swings open a little slower than it slams shut, which reads as weight.
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.4f;
// A quick opening holds the door open long enough for a companion to slip through.
constexpr float kQuickHoldSeconds = 1.0f;
// An open door's panel, tucked into the wall beside its doorway, is drawn faint: at a glance, and
// at a phone's size, a shut door is a solid bar across the gap and an open one a clear gap.
constexpr float kOpenPanelAlpha = 0.3f;
// Companions mostly pass through a door and let it shut behind them; now and then one leaves
// it open.
constexpr float kQuickDoorAbove = 0.2f;
}  // namespace

Door::Door() { areaTag = GameTags::kItemActivated; }

UseOffer Door::Offer(const PropUser& user) const {
  if (user.IsPlayer()) return {.available = true, .icon = UseIcon::Door};
  return {.available = true, .onReach = true};
}

void Door::Use(PropUser& user) {
  if (user.IsPlayer()) {
    if (opened) {
      Close();
    } else {
      Open();
    }
  } else if (Random::Value() > kQuickDoorAbove) {
    OpenQuick();
  } else {
    Open();
  }
}

bool Door::LeavingWithdraws(const PropUser& user) const { return !user.IsHidden(); }

void Door::Start() {
  if (opened) {
    if (GameObject* open = OpenPoint(); open && door) door->transform().SetPosition(open->transform().position());
    if (myBox) myBox->SetEnabled(false);
  }
  ShowOpen(opened);
  // The grid may have scanned already, seeing the door as the level built it.
  RefreshGrid();
}

void Door::OnDestroy() { Tweens::Kill(this); }

GameObject* Door::OpenPoint() const { return (isVertical ? point1 : point2).Get(); }

GameObject* Door::ClosedPoint() const { return (isVertical ? point2 : point1).Get(); }

void Door::Open() {
  if (opened || _onUpdate) return;
  _onUpdate = true;
  SetBlocking(false);
  PlaySound("DoorOpen");
  SlideTo(OpenPoint(), kOpenSeconds, [this] {
    opened = true;
    _onUpdate = false;
    ShowOpen(true);
  });
}

void Door::Close() {
  if (!opened || _onUpdate) return;
  _onUpdate = true;
  PlaySound("DoorClose");
  ShowOpen(false);
  SlideTo(ClosedPoint(), kCloseSeconds, [this] {
    opened = false;
    _onUpdate = false;
    SetBlocking(true);
  });
}

void Door::OpenQuick() {
  if (opened || _onUpdate) return;
  _onUpdate = true;
  SetBlocking(false);
  PlaySound("DoorOpen");
  SlideTo(OpenPoint(), kOpenSeconds, [this] {
    opened = true;
    // Drawn open for the hold, like a door opened for good: whoever opened it, a player sees the gap.
    ShowOpen(true);
    // The sound starts as the door turns back, so it covers the hold and the slide home.
    PlaySound("DoorClose");
    Ref<Door> self = this;
    Tweens::DelayedCall(kQuickHoldSeconds, [self] {
      if (!self) return;
      self->ShowOpen(false);
      self->SlideTo(self->ClosedPoint(), kCloseSeconds, [door = self.Get()] {
        door->opened = false;
        door->_onUpdate = false;
        door->SetBlocking(true);
      });
    }).SetId(this);
  });
}

void Door::ShowOpen(bool open) {
  if (!door) return;
  if (auto* panel = door->GetComponent<SpriteRenderer>()) panel->color = panel->color.WithAlpha(open ? kOpenPanelAlpha : 1.0f);
}

void Door::PlaySound(const std::string& name) {
  AudioSource* source = audioSource.Get();
  if (!source) return;
  const KeyTrack* track = nullptr;
  if (!AudioManager::TryToGetTrack(name, track)) return;
  source->clip = track->AudioClip();
  source->Play();
}

Tween Door::SlideTo(GameObject* point, float seconds, std::function<void()> onArrived) {
  // A door without its panel or points still goes through its states on time, so nothing that
  // waits for it (a companion, the use button) hangs.
  Ref<Door> self = this;
  auto done = [self, onArrived = std::move(onArrived)] {
    if (self) onArrived();
  };
  if (!door || !point) return Tweens::DelayedCall(seconds, done).SetId(this);
  return Tweens::Move(&door->transform(), point->transform().position(), seconds).SetId(this).OnComplete(done);
}

void Door::SetBlocking(bool blocking) {
  if (myBox) myBox->SetEnabled(blocking);
  RefreshGrid();
}

void Door::RefreshGrid() const {
  auto* box = dynamic_cast<BoxCollider2D*>(myBox.Get());
  GridGraph* grid = GridGraph::Active();
  if (!box || !grid || !grid->isScanned()) return;
  // The collider's world bounds (the door may be turned to fit a wall of any direction), grown
  // by the reach of a cell's test, so every cell the door can block is looked at again.
  const Transform& t = box->transform();
  glm::vec2 lo{INFINITY}, hi{-INFINITY};
  for (float sx : {-0.5f, 0.5f}) {
    for (float sy : {-0.5f, 0.5f}) {
      glm::vec3 corner = t.TransformPoint({box->offset.x + sx * box->size.x, box->offset.y + sy * box->size.y, 0.0f});
      lo = glm::min(lo, glm::vec2(corner));
      hi = glm::max(hi, glm::vec2(corner));
    }
  }
  const float radius = 0.5f * std::max(grid->collisionDiameter, 0.0f);
  lo -= radius;
  hi += radius;
  // The same test as the grid's scan, with the door's own layer counted: its collider is there
  // exactly while it is shut, and walls or furniture beside it keep their cells blocked.
  QueryFilter2D filter{.layerMask = grid->obstacleLayerMask | (1u << static_cast<unsigned>(box->gameObject()->layer)),
                       .includeTriggers = false};
  PhysicsWorld::QueryBatch batch(PhysicsWorld::Get());
  const float step = grid->nodeSize * 0.5f;  // half a cell meets every cell the rectangle touches
  for (float y = lo.y; y <= hi.y + step; y += step) {
    for (float x = lo.x; x <= hi.x + step; x += step) {
      const GridNode* node = grid->GetNode({std::min(x, hi.x), std::min(y, hi.y), 0.0f});
      if (!node) continue;
      bool walkable = Physics2D::OverlapCircle(glm::vec2(node->position), radius, filter) == nullptr;
      if (node->walkable != walkable) grid->SetWalkable(node->x, node->y, walkable);
    }
  }
}
