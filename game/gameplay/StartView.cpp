#include "game/gameplay/StartView.h"

#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/LevelController.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// Picks of a new point for one covered goal before it is left where it is.
constexpr int kStartViewPicks = 40;
// How much higher or lower than usual (world units) the camera may look above the player for a
// level whose first view puts a fixed goal under the HUD, nearest first.
constexpr float kStartViewLookShifts[] = {0.0f, -0.6f, 0.6f, -1.2f, 1.2f, -1.8f};
// A graphic this faint draws nothing a goal could hide under.
constexpr float kStartViewSeenAlpha = 0.05f;

struct StartViewBox {
  glm::vec2 lo{1e30f}, hi{-1e30f};
  bool Empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
  bool Overlaps(const StartViewBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  void Add(glm::vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

// What the screen layer draws over the level, in screen pixels. The goal and danger pointers
// are left out: they stand at the screen's edge for what is out of sight.
std::vector<StartViewBox> ScreenLayerBoxes() {
  std::vector<StartViewBox> boxes;
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  if (!layer) return boxes;
  for (Graphic* g : layer->gameObject()->GetComponentsInChildren<Graphic>()) {
    if (!g->gameObject()->activeInHierarchy() || g->color.a < kStartViewSeenAlpha) continue;
    if (g->gameObject()->GetComponentInParent<WaypointIndicator>()) continue;
    auto* rect = g->gameObject()->GetComponent<RectTransform>();
    if (!rect) continue;
    StartViewBox b;
    for (const glm::vec3& c : rect->GetWorldCorners()) b.Add(glm::vec2(c));
    if (!b.Empty()) boxes.push_back(b);
  }
  return boxes;
}

// How the first view maps the world to the screen layer's pixels (which count up from the
// bottom): the view's centre, its scale and the screen's size.
struct StartViewProjection {
  glm::vec2 centre{0.0f};
  float unitsPerPixel = 1.0f;
  glm::vec2 screen{0.0f};
  glm::vec2 Pixels(glm::vec3 world) const { return (glm::vec2(world) - centre) / unitsPerPixel + screen * 0.5f; }
};

// Where an object's drawing lands on the screen.
StartViewBox BoxOnScreen(const GameObject& object, const StartViewProjection& view) {
  StartViewBox box;
  for (Renderer* r : object.GetComponentsInChildren<Renderer>()) {
    if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
    RectF w = r->WorldBounds();
    if (w.w <= 0.0f || w.h <= 0.0f) continue;  // draws nothing (and stands at the world's origin)
    box.Add(view.Pixels({w.x, w.y, 0.0f}));
    box.Add(view.Pixels({w.xMax(), w.y + w.h, 0.0f}));
  }
  return box;
}

bool Covered(const StartViewBox& box, const std::vector<StartViewBox>& hud) {
  return !box.Empty() && std::any_of(hud.begin(), hud.end(), [&](const StartViewBox& h) { return box.Overlaps(h); });
}

// Whether any of the objects shows under the HUD in a view.
bool AnyCovered(const std::vector<GameObject*>& objects, const StartViewProjection& view, const std::vector<StartViewBox>& hud) {
  return std::any_of(objects.begin(), objects.end(), [&](GameObject* o) { return Covered(BoxOnScreen(*o, view), hud); });
}

}  // namespace

namespace StartView {

int FrameTheStart(LevelController& level, VirtualCamera& follow, const GameObject& player) {
  Camera* camera = Camera::main();
  if (!camera) return 0;
  const std::vector<StartViewBox> hud = ScreenLayerBoxes();
  if (hud.empty()) return 0;
  StartViewProjection view{.unitsPerPixel = camera->UnitsPerPixel(),
                           .screen = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}};

  // What stands where the layout put it: the player, the start point, the mission points. The
  // camera may look a little higher or lower above the player for this level, until none of
  // them is under the HUD.
  std::vector<GameObject*> placed{const_cast<GameObject*>(&player)};
  if (level.startPoint) placed.push_back(level.startPoint->gameObject());
  for (const Ref<MissionInLevel>& mission : level.listMissionIngame) {
    if (mission) placed.push_back(mission->gameObject());
  }
  const glm::vec2 usual = follow.followOffset;
  glm::vec2 chosen = usual;
  for (float shift : kStartViewLookShifts) {
    follow.followOffset = usual + glm::vec2(0.0f, shift);
    follow.SnapToTarget();
    view.centre = follow.statePosition();
    if (!AnyCovered(placed, view, hud)) {
      chosen = follow.followOffset;
      break;
    }
  }
  follow.followOffset = chosen;
  follow.SnapToTarget();
  view.centre = follow.statePosition();

  // What was placed at random goes elsewhere.
  std::vector<GameObject*> goals;
  for (const Ref<KeyLevel>& key : level.listKey) {
    if (key) goals.push_back(key->gameObject());
  }
  for (const Ref<BossCaptainWoggle>& captain : level.listBossCaptain) {
    if (captain) goals.push_back(captain->gameObject());
  }
  int moved = 0;
  for (GameObject* goal : goals) {
    const StartViewBox box = BoxOnScreen(*goal, view);
    if (!Covered(box, hud)) continue;
    const glm::vec2 fromOnScreen = view.Pixels(goal->transform().position());
    for (int pick = 0; pick < kStartViewPicks; ++pick) {
      const glm::vec3 to = level.RandomPoint();
      const glm::vec2 shift = view.Pixels(to) - fromOnScreen;
      StartViewBox there = box;
      there.lo += shift;
      there.hi += shift;
      if (Covered(there, hud)) continue;
      goal->transform().SetPosition(to);
      ++moved;
      break;
    }
  }
  return moved;
}

}  // namespace StartView
