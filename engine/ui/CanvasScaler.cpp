/*
 * Turns a screen size into pixels per canvas unit, falling back to 1 when the sizes or the fixed
 * factor are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace hush {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenPixels) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
      screenPixels.y <= 0.0f) {
    return 1.0f;
  }
  float byWidth = screenPixels.x / referenceResolution.x;
  float byHeight = screenPixels.y / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logW = std::log2(byWidth);
  float logH = std::log2(byHeight);
  // Twice the reference width and half its height give logs 1 and -1; match 0.5 lands on 0, so the
  // factor is 1.
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace hush
