#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace hush {

/// How a screen-space canvas maps its units to pixels.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How ScaleWithScreenSize fits the reference resolution to a screen of another shape.
enum class ScreenMatchMode {
  /// The reference fits inside the screen whole and centred; the longer side gets extra room.
  /// This is the game's rule (the same as CanvasScale, which input scripts use).
  Expand,
  /// Blends matching the width and matching the height by matchWidthOrHeight.
  MatchWidthOrHeight,
};

/// Scales a screen-space canvas so a layout made for the reference resolution fits any screen.
/// With MatchWidthOrHeight, 0 keeps the canvas width at the reference width, 1 the height, and
/// values between blend the two on a logarithmic scale (so 0.5 treats a screen twice as wide and
/// half as high as the reference like the reference itself).
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  /// The resolution the layout is authored for, in canvas units.
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  /// With MatchWidthOrHeight: 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0.0f;
  /// Pixels per canvas unit in ConstantPixelSize mode.
  float scaleFactor = 1.0f;

  /// Pixels per canvas unit for a screen of that size.
  float ScaleFactorFor(glm::vec2 screenPixels) const;
};

}  // namespace hush
