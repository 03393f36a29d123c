/*
 * Steers a companion by moving a marker object that the path agent follows through its destination
 * setter. Update shifts the marker between random points while _onWork is false, and at the end of
 * a leg a random roll may start the GetTarget routine instead. GetTarget holds _onWork for the
 * whole errand, walks with WalkTo, hands over to Fetch and then gives control back to Update. The
 * StartMove that takes a marker has to run first, since without marker_ the marker moves do
 * nothing.
 */
#include "game/actors/PlayerAI.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/props/GoalItem.h"
#include "game/props/CharacterAnimationController.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/ListSkin.h"
#include "game/core/LevelContext.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"

namespace {

// In the mission mode companions go for a goal less often at first (the player should find
// the tasks), and once they have tried a mission, rarely again.
constexpr float kMissionModeErrandChance = 0.26f;
constexpr float kErrandChanceAfterMission = 0.1f;
// A wander leg lasts at most this long; once the marker is reached a new one may start after
// half a second.
constexpr float kWanderLegSeconds = 5.5f;
constexpr float kWanderArrivedBelow = 5.0f;
// A companion works a mission for a random time within these bounds.
constexpr float kMissionWorkMinSeconds = 0.75f;
constexpr float kMissionWorkMaxSeconds = 8.0f;

// False for a goal that is gone as well as for one switched off, itself or through a parent.
bool Present(const hush::Ref<hush::Component>& c) {
  return c && c->gameObject()->activeInHierarchy();
}

}  // namespace

void PlayerAI::StartMove() {
  Character::StartMove();
  if (hush::PathAgent* agent = aiPath.Get()) agent->isStopped = false;
}

void PlayerAI::StopMove() {
  Character::StopMove();
  if (hush::PathAgent* agent = aiPath.Get()) agent->isStopped = true;
}

void PlayerAI::Stop() {
  Character::Stop();
  if (hush::PathAgent* agent = aiPath.Get()) {
    agent->isStopped = true;
    // StopMove leaves the agent enabled; the StartMove without arguments clears isStopped but does
    // not itself enable the agent again.
    agent->SetEnabled(false);
  }
}

void PlayerAI::MoveMarker(glm::vec3 position) {
  if (hush::GameObject* m = marker_.Get()) m->transform().SetPosition(position);
}

void PlayerAI::MoveMarkerToRandomPoint() {
  if (LevelController* level = LevelController::Of(*this)) MoveMarker(level->RandomPoint());
}

void PlayerAI::StartErrand() {
  LevelController* level = LevelController::Of(*this);
  StartRoutine(GetTarget(level ? level->GetRandomKey() : nullptr));
}

void PlayerAI::StartMove(hush::GameObject* target) {
  hush::AnimatedSkeleton* body = skeletonAnimation.Get();
  GameManager* game = Root::GameManager();
  if (Root::initDone && body && game && game->skinData && !game->skinData->listSkinBot.empty()) {
    body->initialSkinName() = game->skinData->GetRandomBootSkin().SkinName();
    body->Initialize();
  }
  if (LevelContext* level = LevelContext::Of(*this); level && level->MissionMode()) {
    // Replaces the default 0.45 before the first roll, made at the end of this method.
    _randomTolockForKey = kMissionModeErrandChance;
  }
  AddAnimationEvent();
  StartMove();
  if (hush::PathAgent* agent = aiPath.Get()) {
    agent->slowWhenNotFacingTarget = false;
    agent->orientation = hush::AgentOrientation::YAxisForward;
    agent->maxSpeed = moveSpeed;
  }
  // marker_ and the setter's target must be the same object, or moving the marker would not
  // redirect the agent.
  marker_ = target;
  if (hush::DestinationSetter* setter = aiDestination.Get()) setter->target = target;
  MoveMarkerToRandomPoint();
  if (hush::Random::Value() < _randomTolockForKey) StartErrand();
}

void PlayerAI::Update() {
  if (!isMove) return;
  hush::PathAgent* agent = aiPath.Get();
  if (!_onWork) {
    bool arrived = agent && agent->reachedDestination();
    // A marker reached after 0.3 s leaves 5.2 on the timer, so the companion waits until it drops
    // below 5; one not reached is given up once the 5.5 s have run out.
    if ((_timer < kWanderArrivedBelow && arrived) || _timer < 0.0f) {
      _timer = kWanderLegSeconds;
      if (hush::Random::Value() < _randomTolockForKey) {
        StartErrand();
      } else {
        MoveMarkerToRandomPoint();
      }
    }
    _timer -= hush::Time::deltaTime;
  }
  if (CharacterAnimationController* anim = animationControl.Get()) {
    glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.0f);
    anim->SetMove(glm::length(v), v.x);
  }
}

hush::Routine PlayerAI::WalkTo(glm::vec3 position) {
  MoveMarker(position);
  hush::PathAgent* agent = aiPath.Get();
  if (!agent) co_return;
  agent->SearchPath();
  // The end-of-path test starts two frames after the search request, so it does not judge the path
  // state of the moment of the call.
  co_await hush::NextFrame{};
  co_await hush::NextFrame{};
  // Without a walkable grid there is no path to finish; the errand must not wait for ever.
  co_await hush::Until{[this] {
    hush::PathAgent* a = aiPath.Get();
    return !a || !a->hasPath() || a->reachedEndOfPath();
  }};
}

hush::Routine PlayerAI::GetTarget(hush::Component* target) {
  // Held in a Ref because the goal may vanish during the waits below.
  hush::Ref<hush::Component> goal = target;
  _onWork = true;
  if (Present(goal)) {
    co_await WalkTo(goal->transform().position());
    // Checked again after the walk: another companion may have fetched the item, which deactivates
    // it.
    if (Present(goal)) co_await Fetch(goal);
  }
  // Reached without a goal too, so an errand that found nothing hands back to wandering in the
  // same way.
  co_await hush::NextFrame{};
  _onWork = false;
  _timer = kWanderLegSeconds;
  MoveMarkerToRandomPoint();
}

hush::Routine PlayerAI::Fetch(hush::Ref<hush::Component> goal) {
  keyDrop = goal;
  Play("CollectItem");
  if (auto* mission = dynamic_cast<MissionInLevel*>(goal.Get())) {
    hush::Ref<MissionInLevel> m = mission;
    if (!mission->waiting && !mission->completed) {
      listMission = m;
      mission->OpenMissionAi();
      co_await hush::Seconds{hush::Random::Range(kMissionWorkMinSeconds, kMissionWorkMaxSeconds)};
      // The mission may be gone after the seconds of work, hence the test on the Ref.
      if (m) m->CompleteMissionByAi();
      listMission.Reset();
      keyDrop.Reset();
    }
    // Taken by someone else meanwhile: the companion keeps it as its last errand and moves on.
    _randomTolockForKey = kErrandChanceAfterMission;
    co_return;
  }
  auto* item = dynamic_cast<GoalItem*>(goal.Get());
  goal->gameObject()->SetActive(false);
  if (CharacterAnimationController* anim = animationControl.Get(); anim && item) item->ShowCarried(*anim, true);
  LevelController* level = LevelController::Of(*this);
  hush::Ref<StartLevelPoint> start = level ? level->startPoint.Get() : nullptr;
  // Without a start point the destination is the companion's own position, so the routine still
  // runs on to its clean-up.
  co_await WalkTo(start ? start->transform().position() : transform().position());
  // Read from keyDrop and not from goal: if the field was emptied during the walk, nothing is
  // delivered.
  hush::Component* carried = keyDrop.Get();
  if (!carried) co_return;
  CharacterAnimationController* anim = animationControl.Get();
  if (auto* delivered = dynamic_cast<GoalItem*>(carried)) {
    if (start) start->Collect(*delivered);
    if (anim) delivered->ShowCarried(*anim, false);
  }
  keyDrop.Reset();
  Play("DeliverItem");
}
