#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TouchPad;

/// The keyboard's and a game controller's buttons outside the buttons' own navigation: Space, E
/// or the controller's A press the HUD's use button; Escape, the phone's Back or the
/// controller's B or Start press the top open panel's close button, or pause the level when no
/// panel is open, or on the main menu ask whether to leave the game. While a level is played
/// with no panel up it keeps the arrows, Space and A from the buttons' keyboard navigation.
/// Steering itself goes through the stick (DesktopSteering). One lives in the menu scene and
/// one in each level.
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

 private:
  /// Whether a run is played by the stick with no panel up (its keys are the level's).
  bool LevelHasTheKeys();
  hush::Ref<TouchPad> pad_;
};
