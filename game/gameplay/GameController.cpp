#include "game/gameplay/GameController.h"

void GameController::Awake() { gameController = this; }

void GameController::OnDestroy() {
  if (gameController == this) gameController = nullptr;
}

void GameController::RevivePlayer() { ++revives; }

void GameController::AddTime() { timeRemaining += kExtraTimeSeconds; }
