/*
 * Takes a mission point from open, through being worked on, to completed; the flags waiting and
 * completed decide whether it may be started. A player's use runs from Offer through Use to
 * OpenMission, whose callback calls Complete. A companion enters by OpenMissionAi and ends in
 * either CompleteMissionByAi or NotComplete. The marker is hidden when work starts, and
 * NotComplete is what shows it again.
 */
#include "game/props/MissionInLevel.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/LevelContext.h"
#include "game/core/Root.h"
#include "game/props/GameTags.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
bool MissionGoal(const Component& mission) {
  LevelContext* level = LevelContext::Of(mission);
  return level && level->MissionMode();
}
}  // namespace

MissionInLevel::MissionInLevel() { areaTag = GameTags::kMission; }

UseOffer MissionInLevel::Offer(const PropUser& user) const {
  if (!user.IsPlayer() || !MissionGoal(*this) || !isOpen()) return {};
  return kTaskOffer;
}

void MissionInLevel::Use(PropUser& user) {
  user.TakeUp(*this);
  OpenMission();
}

bool MissionInLevel::LeavingWithdraws(const PropUser&) const { return MissionGoal(*this); }

void MissionInLevel::OpenMission() {
  waiting = true;
  ShowMarker(false);
  UIManager* ui = Root::initDone ? Root::UIManager() : nullptr;
  if (!ui) return;
  Ref<MissionInLevel> self = this;
  // The point may be gone by the time the panel calls back, so the callback holds a Ref and checks
  // it: without the point, Complete is skipped and the level comes from Running() instead.
  ui->OpenMissionTask(missionIngameName, randomMission, [self] {
    if (MissionInLevel* mission = self.Get()) mission->Complete();
    if (LevelContext* level = self ? LevelContext::Of(*self) : LevelContext::Running()) level->missionLeft();
  });
}

void MissionInLevel::OpenMissionAi() {
  waiting = true;
  ShowMarker(false);
}

void MissionInLevel::CompleteMissionByAi() {
  if (LevelContext* level = LevelContext::Of(*this)) level->taskEnded();
  Complete();
}

void MissionInLevel::Complete() {
  // The point's idle animation (a bobbing marker) stops for good.
  if (auto* anim = gameObject()->GetComponentInChildren<TweenAnimation>(true)) {
    anim->Stop();
    Destroy(anim);
  }
  // waiting is left as it is, since completed alone keeps isOpen() false.
  completed = true;
  if (hide) gameObject()->SetActive(false);
  if (myBox) myBox->SetEnabled(false);
  ShowMarker(false);
}

void MissionInLevel::NotComplete() {
  // A worker that gives up after the task was finished (a companion caught the frame it was
  // done) must not bring a finished mission's marker back.
  if (completed) return;
  ShowMarker(true);
  waiting = false;
}

void MissionInLevel::OnDestroy() {
  // A marker beneath this point goes with it; one parented elsewhere needs its own Destroy.
  if (waypoint && !waypoint->transform().IsChildOf(&transform())) Destroy(waypoint.Get());
  if (screenArrow) Destroy(screenArrow.Get());
}

void MissionInLevel::ShowMarker(bool show) {
  if (waypoint) waypoint->SetActive(show);
}
