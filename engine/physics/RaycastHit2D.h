#pragma once
#include <glm/vec2.hpp>

namespace hush {

class Collider2D;

/// The nearest collider a ray met.
struct RaycastHit2D {
  /// The collider hit, or null when the ray met nothing.
  Collider2D* collider = nullptr;
  /// Where the ray met it, in world units.
  glm::vec2 point{0.0f};
  /// The surface normal there.
  glm::vec2 normal{0.0f};
  /// Distance from the ray's origin to the point.
  float distance = 0.0f;
  /// The same as a fraction of the ray's length.
  float fraction = 0.0f;

  /// Whether something was hit.
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace hush
