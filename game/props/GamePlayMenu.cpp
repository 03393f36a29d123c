#include "game/props/GamePlayMenu.h"

// Bodies to follow with the HUD. (Setting needs UIManager.OpenSetting, which the UI manager does
// not offer yet.)

void GamePlayMenu::Init(int) {}

void GamePlayMenu::UpdateTimer(float) {}

void GamePlayMenu::UpdateCoplete(int totale) { _totale = totale; }

void GamePlayMenu::UpdateCoplete() { ++_coutComplet; }

void GamePlayMenu::OpenButtonAction(std::function<void()> onAction) { useAction = std::move(onAction); }

void GamePlayMenu::CloseButtonAction() { useAction = nullptr; }

void GamePlayMenu::Setting() {}

void GamePlayMenu::Power() {}

void GamePlayMenu::Action() {
  if (useAction) useAction();
}
