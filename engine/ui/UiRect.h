#pragma once
#include <glm/vec2.hpp>

namespace hush {

/// An axis-aligned rectangle in some 2D space: its lower-left corner and its size (y up).
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  /// The upper-right corner.
  glm::vec2 max() const { return min + size; }
  /// The middle point.
  glm::vec2 center() const { return min + size * 0.5f; }
  /// Whether the point lies inside or on the border.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace hush
