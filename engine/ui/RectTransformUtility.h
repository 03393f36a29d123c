#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hush {

class Camera;
class RectTransform;

/// Conversions between screen pixels and UI rectangles. The rectangle's canvas decides the
/// mapping: overlay and camera canvases use their own (the camera argument is not needed and is
/// ignored), world canvases use the given camera, else the canvas's render camera, else the
/// main camera.
class RectTransformUtility {
 public:
  /// The point of rect's local space (canvas units, pivot at the origin, y up) under a screen
  /// point; false when the rectangle is on no canvas or the point cannot be mapped.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                 const Camera* camera, glm::vec2* local);
  /// The world point on the rectangle's plane under a screen point.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                 const Camera* camera, glm::vec3* world);
  /// Whether a screen point lies inside the rectangle.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screen,
                                           const Camera* camera = nullptr);
  /// Screen pixels of a point given in the world space of rect's canvas.
  static glm::vec2 WorldToScreenPoint(const RectTransform* rect, glm::vec3 world);
};

}  // namespace hush
