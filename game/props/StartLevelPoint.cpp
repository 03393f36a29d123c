#include "game/props/StartLevelPoint.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelContext.h"
#include "game/core/Root.h"
#include "game/props/CameraTuto.h"
#include "game/props/GameTags.h"
#include "game/props/GoalItem.h"
#include "game/props/KeyLevel.h"
#include "game/props/GamePlayMenu.h"

using namespace hush;

namespace {
// The gauge is drawn beneath the mat's frame, so its window shows only the filled part.
constexpr int kGaugeSortingOrder = -2;
// The gauge: full width, and a height that grows from a stub as captains arrive; the count is
// taken against seven so the sixth arrival leaves a little headroom under the frame's top.
constexpr float kGaugeWidth = 1.1f;
constexpr float kGaugeFullHeight = 1.8f;
constexpr float kGaugeGrowth = 1.3f;
constexpr float kGaugeCountScale = 7.0f;

// The key id in a slot sprite's name: its third field when split at '_' ("goal_slot_3" -> 3).
bool SlotId(std::string_view name, int& id) {
  for (int field = 0; field < 2; ++field) {
    size_t cut = name.find('_');
    if (cut == std::string_view::npos) return false;
    name.remove_prefix(cut + 1);
  }
  name = name.substr(0, name.find('_'));
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
  return ec == std::errc() && end == name.data() + name.size() && !name.empty();
}

GamePlayMenu* Hud(const Component& point) {
  LevelContext* level = LevelContext::Of(point);
  return level ? level->Hud() : nullptr;
}
}  // namespace

StartLevelPoint::StartLevelPoint() { areaTag = GameTags::kStartPoint; }

void StartLevelPoint::Start() { Setup(); }

UseOffer StartLevelPoint::Offer(const PropUser& user) const {
  return {.available = user.IsPlayer() && user.Carried(), .onReach = true};
}

void StartLevelPoint::Use(PropUser& user) {
  if (auto* item = dynamic_cast<GoalItem*>(user.Carried())) {
    Collect(*item);
    if (CharacterAnimationController* body = user.Animation()) item->ShowCarried(*body, false);
  }
  user.Deliver();
}

void StartLevelPoint::Setup() {
  if (_init) return;
  if (fillWoggleSpriteRender) fillWoggleSpriteRender->sortingOrder = kGaugeSortingOrder;
  gameObject()->tag = GameTags::kStartPoint;
  _levelKeyId = {};
  if (GameObject* slots = listPartPar.empty() ? nullptr : listPartPar[0].Get()) {
    for (Transform* child : slots->transform().children()) {
      auto* look = child->gameObject()->GetComponent<SpriteRenderer>();
      if (!look) continue;
      int id = 0;
      if (!SlotId(look->sprite.name, id)) {
        // A layout error: the slot can never be filled, but the rest of the point works.
        Log::Error(gameObject()->name + ": slot " + child->gameObject()->name + ": sprite name \"" +
                   look->sprite.name + "\": expected a key id as its third '_' field");
        continue;
      }
      _levelKeyId[id] = child->gameObject();
    }
  }
  _init = true;
}

void StartLevelPoint::SetModePointWoggle(bool pointWogglemode, int woggleCount) {
  _woggleCount = woggleCount;
  if (target) target->SetActive(!pointWogglemode);
  if (targetGatheringPointWoggle) targetGatheringPointWoggle->SetActive(pointWogglemode);
  if (!listPartPar.empty() && listPartPar[0]) listPartPar[0]->SetActive(!pointWogglemode);
}

void StartLevelPoint::DeCollectAll() {
  Setup();
  for (auto& [id, slot] : _levelKeyId) {
    if (slot) slot->SetActive(false);
  }
}

void StartLevelPoint::CollectLevelKey(KeyLevel* keyLevel) {
  if (keyLevel) Collect(*keyLevel);
}

void StartLevelPoint::Collect(GoalItem& item) {
  int slot = item.Slot();
  if (slot < 0) {
    CollectCaptainWoggle(nullptr);
    return;
  }
  Setup();  // a delivery in the frame the point was made comes before its own Start
  if (auto it = _levelKeyId.find(slot); it != _levelKeyId.end() && it->second) {
    it->second->SetActive(true);
  }
  if (collect) collect->Play();
  if (GamePlayMenu* hud = Hud(*this)) hud->UpdateComplete();
  bool allFilled = std::all_of(_levelKeyId.begin(), _levelKeyId.end(),
                               [](const auto& slot) { return !slot.second || slot.second->activeSelf(); });
  if (!allFilled) return;
  GoalComplete();
}

void StartLevelPoint::CollectCaptainWoggle(BossCaptainWoggle*) {
  if (collect) collect->Play();
  if (fillWoggleSpriteRender) {
    float share = std::clamp(static_cast<float>(_woggleCount) / kGaugeCountScale, 0.0f, 1.0f);
    fillWoggleSpriteRender->size = {kGaugeWidth, kGaugeFullHeight - kGaugeGrowth * share};
  }
  --_woggleCount;
  if (GamePlayMenu* hud = Hud(*this)) hud->UpdateComplete();
  if (_woggleCount > 0) return;
  GoalComplete();
}

void StartLevelPoint::GoalComplete() {
  if (vfxWinStartPoint) vfxWinStartPoint->SetActive(true);
  if (LevelContext* level = LevelContext::Of(*this); level && level->cameras) level->cameras->ActiveTargetCamera(&transform());
  if (Root::initDone) StartRoutine(RunWin());
}

void StartLevelPoint::OnDestroy() {
  // The arrow lives on the screen layer, not under the point.
  if (waypointArrow) Destroy(waypointArrow->gameObject());
}

Routine StartLevelPoint::RunWin() {
  if (LevelContext* level = LevelContext::Of(*this)) level->playerWon();
  co_await Seconds{LevelContext::kWinDelaySeconds};
  if (GameManager* gm = Root::GameManager()) gm->GameWin();
}
