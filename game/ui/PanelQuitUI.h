#pragma once
#include "game/ui/PanelUI.h"

/// Asks before the game closes. Leaving from the main menu (Escape, a controller's B, the
/// phone's Back) opens it: "Leave" ends the game, "Stay" (or Back again) closes the panel.
class PanelQuitUI : public PanelUI {
 public:
  ButtonUI* _buttonQuit = nullptr;
  ButtonUI* _buttonStay = nullptr;

  void Init() override;
  /// Opens the panel when the main menu is on screen with no panel over it; false otherwise
  /// (in a level, during a scene change, with a panel open).
  static bool AskToLeave();
};
