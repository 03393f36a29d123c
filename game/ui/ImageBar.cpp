/*
 * Every frame turns the fill amount into a width between two sizes.
 */
#include "game/ui/ImageBar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

float ImageBar::WidthForFill() const {
  float t = std::clamp(fillAmount(), 0.0f, 1.0f);
  // Sizes 20 and 120 at fill 0.25 give 45.
  return minSize + (maxSize - minSize) * t;
}

void ImageBar::Update() {
  if (auto* rect = rectTransform()) rect->SetSizeWithCurrentAnchors(0, WidthForFill());
}
