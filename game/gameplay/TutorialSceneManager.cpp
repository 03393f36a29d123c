#include "game/gameplay/TutorialSceneManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/TouchPad.h"
#include "game/props/CameraTuto.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/Player0.h"
#include "engine/core/GameObject.h"
#include "engine/nav/PathAgent.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/gameplay/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/gameplay/Room.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/UIManager.h"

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

void TutorialSceneManager::Start() {
  joyStick = TouchPad::instance;
  StartRoutine(TutoLevel0());
  StartRoutine(SetUpLevel());
}

hush::Routine TutorialSceneManager::SetUpLevel() {
  co_await hush::Until{[] {
    GameController* gc = GameController::gameController;
    return gc && gc->player && gc->levelController;
  }};
  LevelController* level = GameController::gameController->levelController.Get();
  glm::vec3 at{0.0f};
  if (hush::GameObject* go = hush::Instantiate(keyTemplate, level->keyPoint ? &level->keyPoint->transform() : nullptr)) {
    KeyLevel* key = go->GetComponent<KeyLevel>();
    if (key) {
      key->idIcon = 0;
      level->listKey.push_back(key);
      // A layout without the room (the built-in one, when the map is broken) still gets a bird.
      go->transform().SetPosition(RoomMiddle(*level, keyRoom, at) ? at : level->RandomPoint());
      key->UpdateKey();
      // Its arrow comes on screen when the introduction shows the bird.
      if (key->waypoint) key->waypoint->gameObject()->SetActive(false);
      keyLevel = key;
    }
  }
  if (GamePlayMenu* hud = GameController::gameController->gamePlayMenu.Get()) hud->UpdateComplete(1);
  if (StartLevelPoint* start = level->startPoint.Get()) {
    start->SetModePointWoggle(false, 0);
    start->DeCollectAll();
    // One bird, one nest: the goal is complete once the first nest is filled.
    for (auto it = start->_levelKeyId.begin(); it != start->_levelKeyId.end();) {
      it = it->first == 0 ? std::next(it) : start->_levelKeyId.erase(it);
    }
    targetKeyLevel = start;
  }
  for (const hush::Ref<MissionInLevel>& mission : level->listMissionIngame) {
    if (mission) mission->gameObject()->SetActive(false);
  }
  level->AddMonster(monsterTemplate);
  auto* monster = level->listMonster.empty() ? nullptr : dynamic_cast<BossTweezleBird*>(level->listMonster.back().Get());
  if (monster) {
    if (RoomMiddle(*level, monsterRoom, at)) monster->transform().SetPosition(at);
    if (auto* agent = monster->aiPath.Get()) {
      agent->maxSpeed = monsterSpeed;
      agent->Teleport(monster->transform().position());
      agent->isStopped = true;
    }
    monster->SetEnabled(false);
    monster->SetMove(0.0f, 0.0f);
    bossTweezleBird = monster;
    if (sleepMark) {
      sleepMark->transform().SetParent(&monster->transform(), false);
      sleepMark->SetActive(true);
    }
  }
}

void TutorialSceneManager::Update() {
  if (monsterAwake || !bossTweezleBird) return;
  GameController* gc = GameController::gameController;
  Player0* player = gc ? gc->player.Get() : nullptr;
  if (player && player->keyDrop) WakeMonster();
}

void TutorialSceneManager::WakeMonster() {
  monsterAwake = true;
  if (sleepMark) sleepMark->SetActive(false);
  BossTweezleBird* monster = bossTweezleBird.Get();
  if (!monster) return;
  monster->_timer = kWakeSeconds;
  if (auto* agent = monster->aiPath.Get()) agent->isStopped = false;
  monster->SetEnabled(true);
}

hush::Routine TutorialSceneManager::TutoLevel0() {
  // The stick goes while the camera shows the key, so the player cannot walk off meanwhile.
  if (joyStick) joyStick->gameObject()->SetActive(false);
  // The introduction is for the player's eyes: it starts once the loading screen has gone.
  co_await hush::Until{[] { return !UIManager::LoadingScreenUp(); }};
  co_await hush::Seconds{kShowKeyDelaySeconds};
  if (CameraTuto::instance && keyLevel) CameraTuto::instance->ActiveTargetCamera(&keyLevel->transform());
  if (keyLevel && keyLevel->waypoint) keyLevel->waypoint->gameObject()->SetActive(true);
  co_await hush::Seconds{kShowKeySeconds};
  if (CameraTuto::instance) CameraTuto::instance->DeactivateTargetCamera();
  if (joyStick) joyStick->gameObject()->SetActive(true);
}
