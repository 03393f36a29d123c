#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace hush {

class RectTransform;

/// A scroll view: a content rectangle, larger than its viewport, moved by dragging and kept
/// covering the viewport (no overscroll). The normalized position is 0 with the content's left
/// (bottom) edge at the viewport's left (bottom) edge and 1 with its right (top) edge at the
/// viewport's right (top) edge. Put a RectMask on the viewport to clip the content.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  /// Whether dragging scrolls sideways.
  bool horizontal = true;
  /// Whether dragging scrolls up and down.
  bool vertical = false;
  /// Raised with the normalized position whenever the content moves.
  Event<glm::vec2> onValueChanged;

  /// The moving rectangle (a child of the viewport).
  RectTransform* content() const { return content_.Get(); }
  /// Sets the moving rectangle.
  void SetContent(RectTransform* content) { content_ = content; }
  /// The visible window (null: this object's own rectangle).
  RectTransform* viewport() const;
  /// Sets the visible window.
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  /// Horizontal scroll position, 0..1.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  /// Moves the content to a horizontal scroll position (clamped to 0..1).
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  /// Vertical scroll position, 0..1.
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  /// Moves the content to a vertical scroll position (clamped to 0..1).
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  /// Whether a drag is moving the content.
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value, bool notify = true);
  // Content and viewport bounds in the content's parent space.
  bool Bounds(UiRect* content, UiRect* view) const;
  void Clamp();
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
  bool dragging_ = false;
};

}  // namespace hush
