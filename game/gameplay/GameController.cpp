#include "game/gameplay/GameController.h"

#include "game/gameplay/LevelControler.h"

// Bodies to follow with the level work: the start routine, the count-down and the win.

void GameController::Awake() { gameController = this; }

void GameController::Start() {}

void GameController::Update() {}

void GameController::OnDestroy() {
  if (gameController == this) gameController = nullptr;
}

void GameController::LoadParametre(int) {}

void GameController::EndTask() {}

void GameController::AddTime() {}

void GameController::RevivePlayer() {}

void GameController::SpawnDummy(Enemy* parent) {
  if (ifDammyBoss && levelControler) levelControler->AddDamyBoss(dammyBossEnemy, parent);
}

void GameController::StopAllPlayerAndMonster() {
  if (levelControler) levelControler->StopAll();
}

hush::Routine GameController::RunStart() { co_return; }

hush::Routine GameController::RunWin() { co_return; }

void GameController::ReofferMission() {}
