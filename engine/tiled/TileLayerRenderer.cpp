/*
 * Turns the visible part of a tile grid into textured quads. SetTiles stores the ids top row
 * first, while the world's y grows upwards, so Submit finds the visible cells from the bottom left
 * and flips the row when it reads an id.
 */
#include "engine/tiled/TileLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace hush {
namespace {
// Sampling stays this far inside a tile's region, so neighbours in the atlas never bleed in.
constexpr float kSourceInsetPixels = 0.5f;
}  // namespace

void TileLayerRenderer::SetTiles(int width, int height, std::vector<uint32_t> ids) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  ids_ = std::move(ids);
  // Missing ids become 0 (empty) and surplus ones are cut, so every cell Submit visits has an id.
  ids_.resize(static_cast<size_t>(width_) * height_, 0);
}

RectF TileLayerRenderer::WorldBounds() const {
  glm::vec3 p = transform().position();
  return {p.x, p.y, width_ * tileSize, height_ * tileSize};
}

void TileLayerRenderer::Submit(DrawList& list) {
  lastSubmitted_ = 0;
  // Written as a negation so that a NaN tile size is refused too.
  if (width_ == 0 || height_ == 0 || !(tileSize > 0.0f)) return;
  RectF bounds = WorldBounds();
  RectF view = bounds;
  // With no main camera the whole layer is submitted.
  if (Camera* cam = Camera::main()) view = cam->ViewRect().Intersect(bounds);
  if (view.Empty()) return;
  // Columns from the left, rows from the bottom, of the tiles the view touches.
  int col0 = std::max(0, static_cast<int>(std::floor((view.x - bounds.x) / tileSize)));
  // A view reaching the right edge of a 10-tile layer gives column 10, which the clamp brings back
  // to 9.
  int col1 = std::min(width_ - 1, static_cast<int>(std::floor((view.xMax() - bounds.x) / tileSize)));
  int up0 = std::max(0, static_cast<int>(std::floor((view.y - bounds.y) / tileSize)));
  int up1 = std::min(height_ - 1, static_cast<int>(std::floor((view.yMax() - bounds.y) / tileSize)));
  for (int up = up0; up <= up1; ++up) {
    // With a height of 4, the bottom row (up 0) is stored row 3.
    int row = height_ - 1 - up;
    float y0 = bounds.y + up * tileSize, y1 = y0 + tileSize;
    for (int col = col0; col <= col1; ++col) {
      uint32_t id = ids_[static_cast<size_t>(row) * width_ + col];
      if (id == 0 || id >= art.size() || !art[id].texture) continue;
      const TileArt& a = art[id];
      RectF src{a.source.x + kSourceInsetPixels, a.source.y + kSourceInsetPixels, a.source.w - 2 * kSourceInsetPixels,
                a.source.h - 2 * kSourceInsetPixels};
      float x0 = bounds.x + col * tileSize, x1 = x0 + tileSize;
      // Top left first, then clockwise.
      const glm::vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
      list.AddQuad(a.texture, src, corners, color);
      ++lastSubmitted_;
    }
  }
}

}  // namespace hush
