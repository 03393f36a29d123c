#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace hush {

/// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  /// A colour from 0xRRGGBB and an alpha in [0, 1].
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Channel-wise product (tint of a tint).
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle: x, y of its minimum corner, then width and height. In screen
/// space the minimum corner is the top-left one (y grows down); in world space the bottom-left.
struct RectF {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

  /// Right edge (x + w).
  constexpr float xMax() const { return x + w; }
  /// Far edge along y (y + h).
  constexpr float yMax() const { return y + h; }
  /// Whether the rectangle has no area.
  constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  /// Whether a point lies inside (edges included on the minimum side).
  constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  /// Whether two rectangles share area.
  constexpr bool Overlaps(const RectF& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  /// The common part of two rectangles (empty when they do not overlap).
  RectF Intersect(const RectF& o) const;
  constexpr bool operator==(const RectF&) const = default;
};

/// One corner of a triangle mesh: position in the item's space, texture coordinate in [0, 1]
/// (top-left of the texture is 0, 0), and a per-vertex tint.
struct Vertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color{};
};

/// The space a draw item's positions are in. World: units, y up, seen through the main camera.
/// Screen: pixels of the output, origin top-left, y down (user interface, overlays).
enum class DrawSpace { World, Screen };

}  // namespace hush
