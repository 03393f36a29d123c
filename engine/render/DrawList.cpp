/*
 * Collects quads and meshes for one frame, then sorts them for drawing. Every submission goes
 * through NewItem, which stamps it with the current order, clip and a running sequence number, so
 * SetOrder and PushClip must come before the items they affect. Rectangles, textures and sprites
 * all end up in AddQuad; meshes append to shared vertex and index arrays that their items point
 * into.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include <glm/vec4.hpp>

namespace hush {

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  // Order and clips are reset too, so a clip left pushed cannot leak into the next frame.
  order_ = {};
  sequence_ = 0;
}

void DrawList::PushClip(const RectF& screenRect) {
  // Intersecting here means the top entry alone is the full clip, and a nested clip can never
  // widen its parent.
  clips_.push_back(clips_.empty() ? screenRect : clips_.back().Intersect(screenRect));
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

DrawItem& DrawList::NewItem() {
  // The returned reference points into items_, so it must be filled in before another item is
  // added.
  DrawItem& item = items_.emplace_back();
  item.order = order_;
  item.sequence = sequence_++;
  if (!clips_.empty()) {
    item.clipped = true;
    item.clip = clips_.back();
  }
  return item;
}

void DrawList::AddQuad(const TextureRef& texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) {
  // Fully transparent quads are dropped before they take an item or a sequence number.
  if (color.a <= 0.0f) return;
  DrawItem& item = NewItem();
  item.texture = texture;
  item.source = source;
  for (int i = 0; i < 4; ++i) item.corners[i] = corners[i];
  item.color = color;
}

void DrawList::AddRect(const RectF& rect, Color color) { AddTexture(nullptr, rect, color); }

void DrawList::AddTexture(const TextureRef& texture, const RectF& rect, Color color, const RectF* source) {
  RectF src{};
  if (source) src = *source;
  else if (texture) src = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  glm::vec2 corners[4];
  // Corners run from the texture's top-left clockwise as seen on screen. World y points up, so
  // there the top edge is yMax.
  if (order_.space == DrawSpace::Screen) {
    corners[0] = {rect.x, rect.y};
    corners[1] = {rect.xMax(), rect.y};
    corners[2] = {rect.xMax(), rect.yMax()};
    corners[3] = {rect.x, rect.yMax()};
  } else {
    corners[0] = {rect.x, rect.yMax()};
    corners[1] = {rect.xMax(), rect.yMax()};
    corners[2] = {rect.xMax(), rect.y};
    corners[3] = {rect.x, rect.y};
  }
  AddQuad(texture, src, corners, color);
}

void DrawList::AddSprite(const Sprite& sprite, const glm::mat4& transform, Color color, bool flipX, bool flipY,
                         glm::vec2 size) {
  if (!sprite.valid()) return;
  glm::vec2 s = (size.x != 0.0f || size.y != 0.0f) ? size : sprite.WorldSize();
  // Local quad around the pivot; the pivot is measured from the bottom-left in world terms.
  float left = -sprite.pivot.x * s.x, right = left + s.x;
  // A 2 x 1 sprite with pivot (0.5, 0.5) spans -1 to 1 across and -0.5 to 0.5 up.
  float bottom = -sprite.pivot.y * s.y, top = bottom + s.y;
  if (order_.space == DrawSpace::Screen) {  // screen y grows down
    top = -top;
    bottom = -bottom;
  }
  // Swapping edges mirrors the picture while the quad keeps covering the same area, even with an
  // off-centre pivot.
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  const glm::vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  glm::vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(transform * glm::vec4(local[i], 0.0f, 1.0f));
  AddQuad(sprite.texture, sprite.SourceRect(), corners, color);
}

void DrawList::AddMesh(const TextureRef& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.size() < 3) return;
  DrawItem& item = NewItem();
  item.texture = texture;
  item.mesh = true;
  // With 4 vertices already stored, this mesh's index 2 becomes 6.
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  item.firstIndex = static_cast<uint32_t>(indices_.size());
  // Rounds down to whole triangles: 7 indices give 6.
  item.indexCount = static_cast<uint32_t>(indices.size() / 3 * 3);
  for (size_t i = 0; i < item.indexCount; ++i) {
    int idx = indices[i];
    // An out-of-range index falls back to the mesh's first vertex, which keeps the index count
    // right and stays inside the array.
    indices_.push_back(idx >= 0 && idx < static_cast<int>(vertices.size()) ? base + idx : base);
  }
}

void DrawList::Sort() {
  // Only items move; mesh items keep their index ranges, so the vertex and index arrays need no
  // reordering.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.order.space != b.order.space) return a.order.space == DrawSpace::World;
    if (a.order.sortingLayer != b.order.sortingLayer) return a.order.sortingLayer < b.order.sortingLayer;
    if (a.order.sortingOrder != b.order.sortingOrder) return a.order.sortingOrder < b.order.sortingOrder;
    if (a.order.depth != b.order.depth) return a.order.depth > b.order.depth;
    return a.sequence < b.sequence;
  });
}

}  // namespace hush
