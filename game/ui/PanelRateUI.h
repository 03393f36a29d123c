#pragma once
#include "game/ui/PanelUI.h"

/// Asks the player to rate the game.
class PanelRateUI : public PanelUI {
 public:
  ButtonUI* _buttonRate = nullptr;
  ButtonUI* _buttonNoThanks = nullptr;
  ButtonUI* _buttonExit = nullptr;

  void Init() override;
};
