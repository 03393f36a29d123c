/*
 * Sets up the goal of a run, birds, captains or missions, and keeps the waypoint arrows in step
 * with it. A Start method adds or shows the goal's pieces, tells the HUD how many there are to
 * complete, and sets the first markers. From then on the context's events drive the rest: carrying
 * a goal turns the arrows to the start point, dropping it turns them back, and winning stops the
 * monsters and characters. The level is fetched from the context on each call, and without one the
 * call does nothing.
 */
#include "game/gameplay/LevelRules.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/Character.h"
#include "game/actors/Enemy.h"
#include "game/actors/LevelController.h"
#include "game/core/LevelContext.h"
#include "game/props/CharacterAnimationController.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"

using hush::Ref;

namespace {

void ShowWaypoint(const Ref<hush::WaypointIndicator>& waypoint, bool show) {
  if (waypoint) waypoint->gameObject()->SetActive(show);
}

// The Ref is taken by value, so the coroutine keeps its own copy across the waits; it is tested
// again afterwards because the level may be gone by then.
hush::Routine ShowEmptyTubes(Ref<LevelController> level) {
  // The characters' bodies are set up in their first frames; the tube goes on after that.
  co_await hush::NextFrame{};
  co_await hush::NextFrame{};
  if (!level) co_return;
  for (const Ref<Character>& c : level->listCharacter) {
    if (c && c->animationControl) c->animationControl->HasTubeCheck(false);
  }
}

}  // namespace

// The handlers hold a bare this, so the object must stay alive and in place for as long as the
// context can raise these events.
LevelRules::LevelRules(LevelContext& context, hush::Component& owner) : context_(context), owner_(owner) {
  context_.goalCarried.Subscribe([this] { PointAtStartPoint(); });
  context_.goalDropped.Subscribe([this] { PointAtGoals(); });
  context_.runWon.Subscribe([this] { StopAll(); });
}

void LevelRules::StartBirds(const hush::Template& key) {
  LevelController* level = context_.Registry();
  if (!level) return;
  level->AddKeys(key);
  if (GamePlayMenu* hud = context_.Hud()) hud->UpdateComplete(LevelController::kGoalItemCount);
  if (StartLevelPoint* start = level->startPoint.Get()) {
    start->SetModePointWoggle(false, 0);
    start->DeCollectAll();
  }
  // Comes after AddKeys, since the arrows are set by walking listKey as it stands at that moment.
  PointAtGoals();
}

void LevelRules::StartCaptains(const hush::Template& captain) {
  LevelController* level = context_.Registry();
  if (!level) return;
  level->AddCaptains(captain);
  if (GamePlayMenu* hud = context_.Hud()) hud->UpdateComplete(LevelController::kGoalItemCount);
  // Captains switch the start point to its woggle mode with the full goal count, where StartBirds
  // turns that mode off with 0.
  if (StartLevelPoint* start = level->startPoint.Get()) start->SetModePointWoggle(true, LevelController::kGoalItemCount);
  PointAtGoals();
  owner_.StartRoutine(ShowEmptyTubes(level));
}

void LevelRules::StartMissions() {
  LevelController* level = context_.Registry();
  if (!level) return;
  PointAtMissions();
  if (level->startPoint) level->startPoint->gameObject()->SetActive(false);
}

// One flag drives both sides, so the start point's arrow and the goals' arrows are never asked to
// show together. Keys and captains are both walked, which lets either goal use this method; an
// empty list is simply passed over.
void LevelRules::PointArrows(bool toStartPoint) {
  LevelController* level = context_.Registry();
  if (!level) return;
  if (level->startPoint) ShowWaypoint(level->startPoint->waypointArrow, toStartPoint);
  for (const Ref<KeyLevel>& key : level->listKey) {
    if (key) ShowWaypoint(key->waypoint, !toStartPoint);
  }
  for (const Ref<BossCaptainWoggle>& captain : level->listBossCaptain) {
    if (captain) ShowWaypoint(captain->waypoint, !toStartPoint);
  }
}

void LevelRules::PointAtStartPoint() { PointArrows(true); }

void LevelRules::PointAtGoals() { PointArrows(false); }

void LevelRules::PointAtMissions() {
  LevelController* level = context_.Registry();
  if (!level) return;
  // The total here is the length of the mission list, not the fixed kGoalItemCount of the other
  // two goals. Empty refs in the list count towards it, though the loop below skips them.
  if (GamePlayMenu* hud = context_.Hud()) hud->UpdateComplete(static_cast<int>(level->listMissionIngame.size()));
  for (const Ref<MissionInLevel>& m : level->listMissionIngame) {
    if (!m) continue;
    if (m->waypoint) m->waypoint->SetActive(true);
    // The station's pad shows with the marker: outside the mission goal it stays hidden.
    if (m->missionSprite) m->missionSprite->gameObject()->SetActive(true);
    if (auto* tween = m->gameObject()->GetComponentInChildren<hush::TweenAnimation>()) tween->Play();
  }
}

void LevelRules::StopAll() {
  LevelController* level = context_.Registry();
  if (!level) return;
  for (const Ref<Enemy>& monster : level->listMonster) {
    if (monster) monster->Stop();
  }
  for (const Ref<Character>& character : level->listCharacter) {
    if (character) character->Stop();
  }
}
