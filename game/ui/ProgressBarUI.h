#pragma once
#include "engine/core/Component.h"

namespace hush {
class RectTransform;
class UiImage;
}  // namespace hush

/// A bar whose filled image shows a progress from 0 to 1.
class ProgressBarUI : public hush::Component {
 public:
  hush::RectTransform* _rect = nullptr;
  /// Its fill amount is the progress.
  hush::UiImage* _transparentImageFill = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// Stops any fill animation where it is and shows progression at once.
  void SetProgressionRaw(float progression);
  /// 0 at once; otherwise a running fill animation jumps to its end and a new one runs to
  /// progression in 0.1 s.
  void SetProgression(float progression);
};
