#pragma once
#include "engine/core/Component.h"

namespace hush {
class RectTransform;
}
class DataLevelValue;
class DisplayUI;
class ProgressBarUI;

/// The player's level with the progress towards the next one.
class LevelProgressUI : public hush::Component {
 public:
  hush::RectTransform* _rect = nullptr;
  DisplayUI* _currentLevelText = nullptr;
  /// Optional.
  DisplayUI* _nextLevelText = nullptr;
  ProgressBarUI* _progressBar = nullptr;
  /// The followed level value; set by Init.
  DataLevelValue* _level = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// Follows level (its value and its progression) from now on.
  void Init(DataLevelValue* level);
  /// "LEVEL n" for the current and the next level, and the bar without animation.
  void SetTexts();
  /// SetTexts (the argument is not needed: the texts read the value).
  void LevelChanged(int level);
  /// Animates the bar to progression.
  void UpdateProgression(float progression);
};
