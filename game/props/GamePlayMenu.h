#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "game/props/Usable.h"

namespace hush {
class UiImage;
}
class ButtonUI;
class DisplayUI;

/// The in-level HUD: the time left, the goal counter with the mode's icon, the settings button,
/// and the context use button shown while the player stands at something usable.
class GamePlayMenu : public hush::Component {
 public:
  /// The time display.
  hush::Ref<DisplayUI> timer;
  /// The goal counter.
  hush::Ref<DisplayUI> completeCount;
  /// The mode icon.
  hush::Ref<hush::UiImage> image;
  /// One icon per goal, indexed by ModeId.
  std::vector<hush::Sprite> _iconMode;
  /// Opens the settings panel.
  hush::Ref<ButtonUI> _settingButton;
  /// Bound to Power, which does nothing.
  hush::Ref<ButtonUI> _powerButton;
  /// The context use button.
  hush::Ref<ButtonUI> _useButton;
  /// What the use button does right now; empty while hidden.
  std::function<void()> useAction;
  /// Number of goals of the level.
  int _total = 0;
  /// Goals done so far.
  int _countComplete = 0;
  /// The picture on the use button, and one per UseIcon.
  hush::Ref<hush::UiImage> _useIcon;
  std::vector<hush::Sprite> _useIcons;

  /// The time display's text for a count-down value in seconds: minutes and seconds, rounded up
  /// so "0:00" shows only once the time is out ("0:55", "1:30"; "0:00" once past zero).
  static std::string TimerText(float seconds);
  /// Whether the count-down shows its warning: from "0:10" down.
  static bool TimerWarns(float seconds);
  /// How far the warning's pulse has swollen the time display: 1 at rest, larger just after the
  /// shown second changed.
  static float TimerPulse(float seconds);

  /// The time display's colour, and its colour while it warns.
  hush::Color timerColor{1.0f, 1.0f, 1.0f, 1.0f};
  hush::Color timerWarningColor{0.91f, 0.29f, 0.29f, 1.0f};

  /// Whether every goal is done.
  bool isComplete() const { return _total == _countComplete; }

  /// Binds the buttons, hides the use button, shows the goal's icon (mode is a ModeId value).
  void Init(int mode);
  /// Shows the count-down value; from ten seconds down it turns the warning colour, pulses
  /// and ticks once per shown second.
  void UpdateTimer(float second);
  /// Sets the total and shows zero done.
  void UpdateComplete(int total);
  /// One more goal done.
  void UpdateComplete();
  /// Shows the use button with this action (replacing any earlier one) and its picture.
  void OpenButtonAction(std::function<void()> onAction, UseIcon icon = UseIcon::Hand);
  /// Hides the use button and forgets its action.
  void CloseButtonAction();
  /// Opens the in-level settings panel.
  void Setting();
  /// Does nothing.
  void Power();
  /// Runs the current use action.
  void Action();

 private:
  void ShowCount(int done);
  // The whole second last shown, so the warning ticks once per change; -1 before any.
  int shownSeconds_ = -1;
};
