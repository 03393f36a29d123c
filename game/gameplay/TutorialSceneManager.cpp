#include "game/gameplay/TutorialSceneManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/TouchPad.h"
#include "game/props/CameraTuto.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/Player0.h"
#include "engine/core/GameObject.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/actors/Spawning.h"
#include "game/props/MissionInLevel.h"
#include "game/gameplay/Room.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

namespace {
// The middle of the layout's room of that name; false when the layout has none.
bool RoomMiddle(const LevelController& level, const std::string& name, glm::vec3& out) {
  for (const hush::Ref<Room>& room : level.listRoomControl) {
    if (room && room->gameObject()->name == name) {
      out = room->transform().position();
      return true;
    }
  }
  return false;
}
}  // namespace

CameraTuto* TutorialSceneManager::Cameras() const {
  LevelContext* level = LevelContext::Of(*this);
  return level ? level->cameras.Get() : nullptr;
}

void TutorialSceneManager::Start() {
  if (LevelContext* level = LevelContext::Of(*this)) joyStick = level->touchPad;
  StartRoutine(TutoLevel0());
  StartRoutine(SetUpLevel());
}

hush::Routine TutorialSceneManager::SetUpLevel() {
  co_await hush::Until{[] {
    GameController* gc = Session::Find<GameController>();
    return gc && gc->player && gc->levelController;
  }};
  GameController* gc = Session::Find<GameController>();
  LevelController* level = gc->levelController.Get();
  glm::vec3 at{0.0f};
  if (hush::GameObject* go = hush::Instantiate(keyTemplate, level->keyPoint ? &level->keyPoint->transform() : nullptr)) {
    KeyLevel* key = go->GetComponent<KeyLevel>();
    if (key) {
      key->idIcon = 0;
      level->listKey.push_back(key);
      // A layout without the room (the built-in one, when the map is broken) still gets a bird.
      go->transform().SetPosition(RoomMiddle(*level, keyRoom, at) ? at : level->RandomPoint());
      key->UpdateKey();
      // Its arrow comes on screen when the introduction shows the bird; the lines that name the
      // arrow need it also while the bird is in sight, standing over it.
      if (key->waypoint) {
        key->waypoint->hideOnScreen = false;
        key->waypoint->gameObject()->SetActive(false);
      }
      keyLevel = key;
    }
  }
  if (GamePlayMenu* hud = gc->gamePlayMenu.Get()) hud->UpdateComplete(1);
  if (StartLevelPoint* start = level->startPoint.Get()) {
    start->SetModePointWoggle(false, 0);
    start->DeCollectAll();
    // One bird, one nest: the goal is complete once the first nest is filled.
    for (auto it = start->_levelKeyId.begin(); it != start->_levelKeyId.end();) {
      it = it->first == 0 ? std::next(it) : start->_levelKeyId.erase(it);
    }
    if (start->waypointArrow) start->waypointArrow->hideOnScreen = false;
    targetKeyLevel = start;
  }
  for (const hush::Ref<MissionInLevel>& mission : level->listMissionIngame) {
    if (mission) mission->gameObject()->SetActive(false);
  }
  for (Door* d : level->gameObject()->GetComponentsInChildren<Door>(true)) {
    if (!d->opened) door = d;
  }
  AddMonster(*level, monsterTemplate);
  auto* monster = level->listMonster.empty() ? nullptr : dynamic_cast<BossTweezleBird*>(level->listMonster.back().Get());
  if (monster) {
    bed = RoomMiddle(*level, monsterRoom, at) ? at : monster->transform().position();
    monster->transform().SetPosition(bed);
    if (auto* agent = monster->aiPath.Get()) agent->maxSpeed = monsterSpeed;
    bossTweezleBird = monster;
    PutMonsterToSleep();
  }
  // A catch puts the player back in the tutorial, never ends it.
  if (Player0* player = gc->player.Get()) {
    hush::Ref<TutorialSceneManager> self = this;
    player->onCaught = [self] {
      if (self) self->StartRoutine(self->PutBackAfterCatch());
    };
  }
}

glm::vec3 TutorialSceneManager::HideStepStart() const {
  if (!door) return spawn_;
  // The door stands in a west-east wall between the bedroom and the hall.
  return door->transform().position() + glm::vec3(kThroughDoorUnits + 1.0f, 0.0f, 0.0f);
}

void TutorialSceneManager::Update() {
  GameController* gc = Session::Find<GameController>();
  Player0* player = gc ? gc->player.Get() : nullptr;
  if (!player) return;
  if (!spawnKnown_) {
    spawn_ = player->transform().position();
    spawnKnown_ = true;
  }
  BossTweezleBird* monster = bossTweezleBird.Get();
  glm::vec3 here = player->transform().position();
  // A player who takes the bird before the lesson's other steps are done is told what to do
  // with it; the monster, if it is up, goes on with what it was doing.
  if (player->keyDrop && stage != Stage::Intro && stage < Stage::CarryHome && !player->isCabinetHide) {
    stage = Stage::CarryHome;
  }
  switch (stage) {
    case Stage::Intro:
      if (joyStick && joyStick->gameObject()->activeSelf()) stage = Stage::Walk;
      break;
    case Stage::Walk:
      if (glm::distance(here, spawn_) > kWalkedUnits) stage = door ? Stage::OpenDoor : Stage::FindBird;
      break;
    case Stage::OpenDoor:
      if (door && door->opened && here.x > door->transform().position().x + kThroughDoorUnits) {
        stage = Stage::Hide;
        WakeMonster();
      }
      break;
    case Stage::Hide:
      if (player->isCabinetHide) {
        stage = Stage::Hidden;
        // In front of the cupboard, on the monster's side.
        glm::vec3 toMonster = monster ? monster->transform().position() - here : glm::vec3(0.0f);
        toMonster.z = 0.0f;
        float length = glm::length(toMonster);
        SniffAt(length > kSniffUnits ? here + toMonster * (0.5f * kSniffUnits / length) : here);
      }
      break;
    case Stage::Hidden:
      if (!player->isCabinetHide) {
        // Out before the monster was back in bed: it turns round.
        stage = Stage::Hide;
        WakeMonster(kTurnRoundSeconds);
      } else if (!monster) {
        stage = Stage::StepOut;
      } else if (!headingToBed_) {
        // It comes up to the cupboard, sniffs, finds nobody, and goes back to bed.
        walkUpSeconds_ += hush::Time::deltaTime;
        if (glm::distance(monster->transform().position2D(), glm::vec2(here)) < kSniffUnits) {
          sniffSeconds_ += hush::Time::deltaTime;
        }
        if (sniffSeconds_ > kSniffSeconds || walkUpSeconds_ > kLongestWalkUpSeconds) SendMonsterToBed();
      } else if (glm::distance(monster->transform().position2D(), glm::vec2(bed)) < kInBedUnits) {
        PutMonsterToSleep();
        stage = Stage::StepOut;
      }
      break;
    case Stage::StepOut:
      if (!player->isCabinetHide) stage = Stage::FindBird;
      break;
    case Stage::FindBird:
      if (player->keyDrop) stage = Stage::CarryHome;
      break;
    case Stage::CarryHome:
      if (!player->keyDrop && !player->isWin) stage = Stage::FindBird;
      break;
    case Stage::Home:
      break;
  }
  if (player->isWin) stage = Stage::Home;
  // The bird's arrow shows while a line names it.
  if (keyLevel && keyLevel->waypoint && stage == Stage::FindBird) keyLevel->waypoint->gameObject()->SetActive(true);
  // Walking back to bed the monster is no hunter; its body still shows the walk.
  if (monster && monsterAwake && !monster->enabled()) {
    glm::vec3 velocity = monster->aiPath ? monster->aiPath->velocity() : glm::vec3(0.0f);
    monster->SetMove(glm::length(velocity), velocity.x);
  }
}

void TutorialSceneManager::WakeMonster(float wakeSeconds) {
  monsterAwake = true;
  if (sleepMark) sleepMark->SetActive(false);
  BossTweezleBird* monster = bossTweezleBird.Get();
  if (!monster) return;
  monster->_timer = wakeSeconds;
  if (auto* agent = monster->aiPath.Get()) agent->isStopped = false;
  monster->SetEnabled(true);
}

void TutorialSceneManager::SniffAt(glm::vec3 place) {
  headingToBed_ = false;
  walkUpSeconds_ = 0.0f;
  sniffSeconds_ = 0.0f;
  WalkMonsterTo(place);
}

void TutorialSceneManager::SendMonsterToBed() {
  headingToBed_ = true;
  WalkMonsterTo(bed);
}

void TutorialSceneManager::WalkMonsterTo(glm::vec3 place) {
  BossTweezleBird* monster = bossTweezleBird.Get();
  if (!monster) return;
  monsterAwake = true;
  if (sleepMark) sleepMark->SetActive(false);
  // Disabled, it looks for nobody; its agent still walks it to the marker.
  monster->SetEnabled(false);
  if (hush::GameObject* marker = monster->aiDestination ? monster->aiDestination->target.Get() : nullptr) {
    marker->transform().SetPosition(place);
  }
  if (auto* agent = monster->aiPath.Get()) {
    agent->isStopped = false;
    agent->SearchPath();
  }
}

void TutorialSceneManager::PutMonsterToSleep() {
  monsterAwake = false;
  BossTweezleBird* monster = bossTweezleBird.Get();
  if (!monster) return;
  if (hush::GameObject* marker = monster->aiDestination ? monster->aiDestination->target.Get() : nullptr) {
    marker->transform().SetPosition(bed);
  }
  if (auto* agent = monster->aiPath.Get()) {
    agent->Teleport(monster->transform().position());
    agent->isStopped = true;
  }
  monster->SetEnabled(false);
  monster->SetMove(0.0f, 0.0f);
  if (sleepMark) {
    sleepMark->transform().SetParent(&monster->transform(), false);
    sleepMark->SetActive(true);
  }
}

hush::Routine TutorialSceneManager::PutBackAfterCatch() {
  caught = true;
  co_await hush::Seconds{kCaughtSeconds};
  GameController* gc = Session::Find<GameController>();
  Player0* player = gc ? gc->player.Get() : nullptr;
  BossTweezleBird* monster = bossTweezleBird.Get();
  if (!player) co_return;
  player->transform().SetPosition(HideStepStart());
  player->Revive();
  if (monster) {
    monster->transform().SetPosition(bed);
    PutMonsterToSleep();
  }
  stage = Stage::Hide;
  WakeMonster();
}

hush::Routine TutorialSceneManager::TutoLevel0() {
  // The stick goes while the camera shows the key, so the player cannot walk off meanwhile.
  if (joyStick) joyStick->gameObject()->SetActive(false);
  // The introduction is for the player's eyes: it starts once the loading screen has gone.
  co_await hush::Until{[] { return !UIManager::LoadingScreenUp(); }};
  co_await hush::Seconds{kShowKeyDelaySeconds};
  if (CameraTuto* cameras = Cameras(); cameras && keyLevel) cameras->ActiveTargetCamera(&keyLevel->transform());
  if (keyLevel && keyLevel->waypoint) keyLevel->waypoint->gameObject()->SetActive(true);
  co_await hush::Seconds{kShowKeySeconds};
  if (CameraTuto* cameras = Cameras()) cameras->DeactivateTargetCamera();
  // Until the player goes for the bird, its arrow would point away from the door to open first.
  if (keyLevel && keyLevel->waypoint && door) keyLevel->waypoint->gameObject()->SetActive(false);
  if (joyStick) joyStick->gameObject()->SetActive(true);
}
