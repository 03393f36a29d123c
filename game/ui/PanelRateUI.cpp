/*
 * Gives three buttons their actions: one passes to the UI manager's RateGame, while the other two
 * share a handler that calls its GameStarted.
 */
#include "game/ui/PanelRateUI.h"

#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIManager.h"

void PanelRateUI::Init() {
  PanelUI::Init();
  auto gameStarted = [] {
    if (auto* ui = Root::UIManager()) ui->GameStarted();
  };
  if (_buttonRate) _buttonRate->Init([] {
    if (auto* ui = Root::UIManager()) ui->RateGame();
  });
  if (_buttonNoThanks) _buttonNoThanks->Init(gameStarted);
  if (_buttonExit) _buttonExit->Init(gameStarted);
}
