/*
 * Builds and chains the transforms that carry points from attachment to bone to parent to world,
 * with the matrix products written out by hand.
 */
#include "engine/skeleton/Affine2D.h"

#include <cmath>

namespace hush {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

Affine2D Affine2D::FromTRS(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
  float r = rotationDegrees * kDegreesToRadians;
  float cs = std::cos(r), sn = std::sin(r);
  // At 90 degrees with scale (2, 1) this gives a=0, b=2, c=-1, d=0: local x points up, twice as
  // long.
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Affine2D Affine2D::operator*(const Affine2D& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

}  // namespace hush
