#pragma once
#include <array>
#include <cstddef>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace hush {

class Canvas;

/// Layout values of a new UI rectangle (see RectTransform::Create).
struct RectSpec {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
};

/// The rectangle of a UI element, laid out inside its parent's rectangle. Anchors are fractions
/// of the parent rectangle (0..1 on each axis); the pivot is a fraction of this rectangle and is
/// the point the object's transform sits on, the one it scales and rotates about. Units are
/// canvas units, y up. The object's Transform keeps the real position: anchoredPosition is the
/// pivot's offset from the anchor reference point, derived from localPosition, and when a parent
/// rectangle changes size its children move so their anchoredPosition stays.
class RectTransform : public Component {
 public:
  /// Creates a UI object with a RectTransform under parent (which may be null).
  static RectTransform* Create(std::string name, Transform* parent, const RectSpec& spec = {});
  /// Creates a UI object with a RectTransform at the root of the scene.
  static RectTransform* Create(std::string name, std::nullptr_t, const RectSpec& spec = {}) {
    return Create(std::move(name), static_cast<Transform*>(nullptr), spec);
  }
  /// Creates a UI object under a parent UI rectangle.
  static RectTransform* Create(std::string name, RectTransform* parent, const RectSpec& spec = {});

  /// Lower-left anchor, as a fraction of the parent rectangle.
  glm::vec2 anchorMin() const { return anchorMin_; }
  /// Upper-right anchor, as a fraction of the parent rectangle.
  glm::vec2 anchorMax() const { return anchorMax_; }
  /// Pivot, as a fraction of this rectangle.
  glm::vec2 pivot() const { return pivot_; }
  /// Size relative to the anchors' span (the size itself when both anchors meet).
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  /// Pivot position relative to the anchor reference point.
  glm::vec2 anchoredPosition() const;

  /// Sets the lower-left anchor; anchoredPosition and sizeDelta keep their values.
  void SetAnchorMin(glm::vec2 v);
  /// Sets the upper-right anchor; anchoredPosition and sizeDelta keep their values.
  void SetAnchorMax(glm::vec2 v);
  /// Sets both anchors at once.
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Sets the pivot; anchoredPosition keeps its value, so the rectangle moves around it.
  void SetPivot(glm::vec2 v);
  /// Sets sizeDelta; children anchored to this rectangle follow.
  void SetSizeDelta(glm::vec2 v);
  /// Moves the pivot to this offset from the anchor reference point.
  void SetAnchoredPosition(glm::vec2 v);
  /// Sets the width (axis 0) or height (axis 1) whatever the anchors' span.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// Width and height in canvas units.
  glm::vec2 size() const { return rect().size; }

  /// This rectangle in its own local space (the pivot is the origin).
  UiRect rect() const;
  /// The parent's rectangle in the parent's local space (empty when the parent has no rectangle).
  UiRect parentRect() const;
  /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  /// The four corners in local space, same order.
  std::array<glm::vec3, 4> GetLocalCorners() const;

  /// The parent's rectangle component, or null.
  RectTransform* parentRectTransform() const;
  /// The root canvas this element belongs to, or null outside any canvas.
  Canvas* canvas() const;

 private:
  glm::vec2 AnchorReferenceIn(const UiRect& parent) const;
  UiRect RectFor(glm::vec2 parentSize) const;
  // Keeps every child's anchoredPosition across a change of this rectangle from `before`.
  void ChildrenFollow(const UiRect& before);
  // Applies a change of anchors, pivot or size while keeping anchoredPosition.
  template <class F>
  void ChangeLayout(F&& change);

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace hush
