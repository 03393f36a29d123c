/*
 * Wires one button that closes the panel first and only then asks the game manager for a reset.
 */
#include "game/ui/PanelPauseUI.h"

#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"

void PanelPauseUI::Init() {
  PanelUI::Init();
  if (_homeButton) _homeButton->Init([this] { GoHome(); });
}

void PanelPauseUI::GoHome() {
  Close();
  if (auto* gm = Root::GameManager()) gm->ResetGame();
}
