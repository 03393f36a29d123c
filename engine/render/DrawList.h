#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace hush {

/// Where an item lands in the frame's drawing order. Items sort by space (all world items, then
/// all screen items), then sortingLayer, then sortingOrder, then depth (larger first: farther
/// away), then submission order. A UI canvas submits its whole tree with one order, so its
/// items keep hierarchy order.
struct DrawOrder {
  DrawSpace space = DrawSpace::World;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0.0f;
};

/// One thing to draw. Quads carry four corners (the texture's top-left, top-right,
/// bottom-right and bottom-left, in the item's space); meshes index into the list's vertices.
struct DrawItem {
  DrawOrder order;
  uint32_t sequence = 0;
  TextureRef texture;  // null: solid colour
  RectF source{};      // texture pixels, quads only
  glm::vec2 corners[4]{};
  Color color{};
  bool clipped = false;
  RectF clip{};  // screen pixels, when clipped
  bool mesh = false;
  uint32_t firstIndex = 0, indexCount = 0;  // into DrawList::indices(), meshes only
};

/// The frame's draw items, filled by every draw source during the render pass, then sorted and
/// sent to the back-end. Submissions take the current order and clip (SetOrder, PushClip).
class DrawList {
 public:
  /// Forgets every item (start of a frame).
  void Clear();
  /// Order given to the following submissions.
  void SetOrder(const DrawOrder& order) { order_ = order; }
  /// The current order.
  const DrawOrder& order() const { return order_; }
  /// Restricts the following submissions to a screen rectangle in pixels, intersected with the
  /// current clip (scroll views, masks). Balanced by PopClip.
  void PushClip(const RectF& screenRect);
  /// Restores the clip before the matching PushClip.
  void PopClip();

  /// A textured (or, with a null texture, solid) quad with a tint.
  void AddQuad(const TextureRef& texture, const RectF& source, const glm::vec2 (&corners)[4], Color color);
  /// A solid axis-aligned rectangle in the current space.
  void AddRect(const RectF& rect, Color color);
  /// A whole texture (or a region of it) stretched over an axis-aligned rectangle; in screen
  /// space the rectangle's top-left gets the texture's top-left, in world space its top-left is
  /// at (x, yMax).
  void AddTexture(const TextureRef& texture, const RectF& rect, Color color = {}, const RectF* source = nullptr);
  /// A sprite placed by a transform matrix (world space: local units; screen space: pixels),
  /// optionally flipped, and stretched to size (local units) when size is non-zero.
  void AddSprite(const Sprite& sprite, const glm::mat4& transform, Color color = {}, bool flipX = false,
                 bool flipY = false, glm::vec2 size = glm::vec2(0.0f));
  /// An indexed triangle mesh (three indices per triangle) in the current space.
  void AddMesh(const TextureRef& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);

  /// Items in submission order (sorted once the render pass has run).
  const std::vector<DrawItem>& items() const { return items_; }
  /// Vertices of every mesh item.
  const std::vector<Vertex>& vertices() const { return vertices_; }
  /// Indices of every mesh item (already offset into vertices()).
  const std::vector<int>& indices() const { return indices_; }
  /// Sorts the items into drawing order (the render pass does this).
  void Sort();

 private:
  DrawItem& NewItem();
  DrawOrder order_{};
  std::vector<RectF> clips_;
  std::vector<DrawItem> items_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  uint32_t sequence_ = 0;
};

}  // namespace hush
