#pragma once
#include "game/ui/UIView.h"

namespace hush {
class RectTransform;
}
class ButtonUI;
class DisplayUI;
class PanelPauseUI;
class ProgressBarTextUI;

/// The in-level screen: a top band with the pause button that slides down, a top-right group
/// that slides in, and a mission bar that grows and rises. The display fields are the layout's:
/// no behaviour writes them.
class UILevel : public UIView {
 public:
  /// Opens the pause panel.
  ButtonUI* _pauseButton = nullptr;
  /// Grows, then rises into place on each showing.
  ProgressBarTextUI* _missionProgressBar = nullptr;
  /// Slides down from above.
  hush::RectTransform* _topRect = nullptr;
  /// Slides in from the right.
  hush::RectTransform* _topRightRect = nullptr;
  PanelPauseUI* _panelPause = nullptr;

  /// Binds the pause button, sets up the pause panel (unless the UI manager already did), puts
  /// the bands out of sight, then the base set-up.
  void Init() override;
  /// The bands slide in (0.7 s, then opened); the mission bar grows, then rises (1.3 s).
  void ShowView() override;
  /// The bands and the bar slide out (0.7 s, then closed).
  void CloseView() override;

  static constexpr float kTopHiddenY = 200.0f;
  static constexpr float kTopRightHiddenX = 600.0f;
  static constexpr float kTopRightClosedX = 500.0f;
  static constexpr float kBarHiddenY = -450.0f;
  static constexpr float kBarClosedY = 450.0f;
};
