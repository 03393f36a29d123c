#pragma once
#include "engine/core/Component.h"

/// The keyboard's and a game controller's buttons in a level: Space, E or the controller's A
/// press the HUD's use button; Escape, the phone's Back or the controller's Start press the top
/// open panel's close button, or pause the level when no panel is open (the controller's B only
/// closes). Steering
/// itself goes through the stick (DesktopSteering).
class DesktopControls : public hush::Component {
 public:
  /// Reads this frame's presses.
  void Update() override;

  /// Presses the HUD's use button as a tap would (its action, then its click sound); false
  /// when the button is not on screen.
  static bool PressUseButton();
  /// Presses the top open panel's close button (if it has one); false when no panel is open.
  static bool CloseTopPanel();
  /// Opens the pause panel while a level is being played; false otherwise.
  static bool PauseLevel();
};
