#pragma once
#include <glm/vec2.hpp>

namespace hush {

/// Reference resolution of the user interface, in canvas units.
inline constexpr glm::vec2 kCanvasReferenceSize{1920.0f, 1080.0f};

/// The one rule mapping canvas units to screen pixels: the 1920 x 1080 reference is scaled
/// uniformly to fit inside the screen and centred on it (the wider side gets extra room).
/// The UI canvas and input scripts both use it, so a scripted tap hits the same widget at any
/// screen size.
class CanvasScale {
 public:
  /// Screen pixels per canvas unit for a screen size (default: Screen::width x height).
  static float Factor(glm::vec2 screenSize);
  static float Factor();
  /// A canvas point (origin top-left of the reference, y down) in screen pixels.
  static glm::vec2 CanvasToScreen(glm::vec2 canvas, glm::vec2 screenSize);
  static glm::vec2 CanvasToScreen(glm::vec2 canvas);
  /// A screen pixel in canvas units.
  static glm::vec2 ScreenToCanvas(glm::vec2 screen, glm::vec2 screenSize);
  static glm::vec2 ScreenToCanvas(glm::vec2 screen);
};

}  // namespace hush
