/*
 * Scrolls by moving the content's anchoredPosition, and works out the scroll position afresh from
 * the two rectangles instead of storing it. A drag records pointer and content positions at its
 * start, places the content relative to them and then clamps it to the viewport. Clamping goes
 * through the same setter as programmatic moves but silently, so a drag step raises at most one
 * event of its own.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hush {
namespace {
UiRect BoundsIn(const RectTransform& rect, const Transform* space) {
  // Inverted infinities let the first corner set both bounds.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& w : rect.GetWorldCorners()) {
    glm::vec2 p = space ? glm::vec2(space->InverseTransformPoint(w)) : glm::vec2(w);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(UiRect* content, UiRect* view) const {
  RectTransform* c = content_.Get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  // Both bounds use the space the content moves in, so a difference between them can be added to
  // anchoredPosition directly.
  const Transform* space = c->transform().parent();
  *content = BoundsIn(*c, space);
  *view = BoundsIn(*v, space);
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  UiRect content, view;
  if (!Bounds(&content, &view)) return 0.0f;
  float room = content.size[axis] - view.size[axis];
  // Without room to scroll the division below would fail or flip its sign, so the answer is simply
  // one end or the other.
  if (room <= 0.0f) return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
  // Content from -50 to 250 in a view from 0 to 100 has 200 of room and gives 50 / 200 = 0.25.
  return (view.min[axis] - content.min[axis]) / room;
}

void ScrollRect::SetNormalizedPosition(int axis, float value, bool notify) {
  UiRect content, view;
  if (!Bounds(&content, &view)) return;
  float room = content.size[axis] - view.size[axis];
  value = std::clamp(value, 0.0f, 1.0f);
  // Inverse of NormalizedPosition; without room, value drops out and the content's left or bottom
  // edge meets the viewport's.
  float wantedMin = view.min[axis] - value * std::max(room, 0.0f);
  float shift = wantedMin - content.min[axis];
  if (std::abs(shift) < 1e-4f) return;
  RectTransform* c = content_.Get();
  glm::vec2 p = c->anchoredPosition();
  p[axis] += shift;
  c->SetAnchoredPosition(p);
  if (notify) onValueChanged.Invoke(glm::vec2(NormalizedPosition(0), NormalizedPosition(1)));
}

void ScrollRect::Clamp() {
  // Content moved too far reads as a value outside 0..1, and writing it back clamps it.
  if (horizontal) SetNormalizedPosition(0, NormalizedPosition(0), false);
  if (vertical) SetNormalizedPosition(1, NormalizedPosition(1), false);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* c = content_.Get();
  if (!c) return;
  glm::vec2 local;
  // From where the finger went down, so the content stays under it past the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.pressPosition,
                                                                data.pressEventCamera, &local)) {
    return;
  }
  dragStartPointer_ = local;
  dragStartContent_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* c = content_.Get();
  if (!dragging_ || !c) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position, data.pressEventCamera,
                                                                &local)) {
    return;
  }
  // Measured from the drag's start, so a pointer that overshot the end must come back before the
  // content moves again.
  glm::vec2 moved = local - dragStartPointer_;
  glm::vec2 p = c->anchoredPosition();
  if (horizontal) p.x = dragStartContent_.x + moved.x;
  if (vertical) p.y = dragStartContent_.y + moved.y;
  glm::vec2 before = c->anchoredPosition();
  c->SetAnchoredPosition(p);
  Clamp();
  // Compared after clamping, so pushing against an edge raises nothing.
  if (c->anchoredPosition() != before) {
    onValueChanged.Invoke(glm::vec2(NormalizedPosition(0), NormalizedPosition(1)));
  }
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

}  // namespace hush
