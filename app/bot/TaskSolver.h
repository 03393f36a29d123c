#pragma once
#include "app/bot/BotSight.h"

class BotHands;

/// Works a mission's task panel the way a person does, one gesture at a time: taps the switches
/// that are still off, holds a hold-button until its bar is full (or taps one that charges by
/// itself), drags each loose part onto its mark and pulls a lever down its rail.
class TaskSolver {
 public:
  /// Seconds a person takes between two gestures.
  static constexpr double kPauseSeconds = 0.25;
  /// A drag takes this long.
  static constexpr float kDragSeconds = 0.5f;
  /// A hold lasts this much longer than the bar needs.
  static constexpr float kHoldSlackSeconds = 0.3f;

  /// Whether a panel is a mission task panel.
  static bool IsTaskPanel(const PanelSight& panel);
  /// One frame of work on an open task panel at real time `now` (seconds).
  void Work(const PanelSight& panel, double now, BotHands& hands);

 private:
  double nextGestureAt_ = 0.0;
};
