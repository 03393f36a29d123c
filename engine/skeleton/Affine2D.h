#pragma once
#include <glm/vec2.hpp>

namespace hush {

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Bone poses chain these;
/// six floats keep a hundred posed bodies cheap where a 3x3 matrix would waste a row.
struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  /// Translation, then rotation in degrees (counter-clockwise), then scale, as one transform.
  static Affine2D FromTRS(float x, float y, float rotationDegrees, float scaleX, float scaleY);
  /// This transform applied after `inner` (this * inner).
  Affine2D operator*(const Affine2D& inner) const;
  /// A point mapped through the transform.
  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

}  // namespace hush
