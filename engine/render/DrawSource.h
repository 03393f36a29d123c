#pragma once

namespace hush {

class DrawList;

/// Anything that puts items in the frame's draw list besides world renderers: a UI canvas, a
/// debug overlay. A source registers itself with the render system while it lives (see
/// RenderSystem::AddSource); when the source is also a Component, it is skipped while not
/// active and enabled.
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  /// Submits this frame's items. Called once per rendered frame, after every LateUpdate.
  virtual void SubmitDraw(DrawList& list) = 0;
  /// Sources run in increasing DrawOrder (ties: registration order). Only the order of the
  /// calls depends on it; the drawing order of items is their DrawOrder.
  virtual int DrawOrder() const { return 0; }
};

}  // namespace hush
