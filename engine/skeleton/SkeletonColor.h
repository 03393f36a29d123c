#pragma once

namespace hush {

/// A linear RGBA tint, each channel 0..1. Slots and attachments multiply their tints together.
struct SkeletonColor {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  /// Channel-wise product.
  SkeletonColor operator*(const SkeletonColor& o) const {
    return {r * o.r, g * o.g, b * o.b, a * o.a};
  }
  bool operator==(const SkeletonColor&) const = default;
};

}  // namespace hush
