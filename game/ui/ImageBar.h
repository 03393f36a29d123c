#pragma once
#include "engine/ui/UiImage.h"

/// An image that grows in width with its fill amount instead of being clipped (a bar whose
/// rounded end stays round).
class ImageBar : public hush::UiImage {
 public:
  /// Width at fill amount 0.
  float minSize = 0.0f;
  /// Width at fill amount 1.
  float maxSize = 0.0f;

  /// The width for the current fill amount (limited to 0..1).
  float WidthForFill() const;
  void Update() override;
};
