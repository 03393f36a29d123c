#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

namespace hush {

/// Base of every component drawn in the world (sprites, particles, skeleton bodies). Switching
/// the component off hides the body. The render pass tests each enabled renderer's bounds
/// against every active camera, records the result (isVisible) and asks the visible ones to
/// submit their items.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  /// Sorting layer (coarse order: floor, props, actors, effects...).
  int sortingLayer = 0;
  /// Order within the layer; higher draws later (on top).
  int sortingOrder = 0;
  /// Among renderers of the same layer and order, sorts by where the object stands instead of
  /// by its z: the lower its transform's world y (its feet, nearer the bottom of the screen), the
  /// later it draws. For bodies that walk past each other in a top-down view. Drawing only: the
  /// transform is read, never changed.
  bool sortByFeet = false;

  /// Whether the renderer was inside a camera's view at the last render pass.
  bool isVisible() const { return visible_; }
  /// World-space bounds of what it draws (the visibility test uses them).
  virtual RectF WorldBounds() const = 0;
  /// Puts this frame's items in the list (the list's order is preset from sortingLayer,
  /// sortingOrder and the transform's z, or its y when sortByFeet).
  virtual void Submit(DrawList& list) = 0;

 private:
  friend class RenderSystem;
  bool visible_ = false;
};

}  // namespace hush
