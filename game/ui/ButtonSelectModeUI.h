#pragma once
#include "game/ui/ButtonUI.h"

namespace hush {
class GameObject;
}
class DisplayUI;
class ModeGame;
class ProgressBarTextUI;

/// One mode card of the main menu: its title, its win and loss counts, and whether it is
/// open, for sale in diamonds (crystals) or coming soon.
class ButtonSelectModeUI : public ButtonUI {
 public:
  /// Lock overlay, shown while the mode is locked.
  hush::GameObject* lockMode = nullptr;
  DisplayUI* title = nullptr;
  /// Unlock message; its parent object is shown or hidden as a whole.
  DisplayUI* unlockMsgDiamond = nullptr;
  /// The price, shown when the player can pay it.
  DisplayUI* spendDiamond = nullptr;
  /// How much of the price the player owns.
  ProgressBarTextUI* unlockProgressBarDiamond = nullptr;
  /// Shown while the mode is unlocked.
  hush::GameObject* dimObj = nullptr;
  DisplayUI* displayWinCount = nullptr;
  DisplayUI* displayLoseCount = nullptr;
  /// The mode shown; set by Reset.
  ModeGame* modeData = nullptr;

  /// Shows one mode with the player's current crystals.
  void Reset(ModeGame* modeData);
};
