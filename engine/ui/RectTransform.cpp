/*
 * Derives each rectangle from its anchors, pivot and sizeDelta and the parent's size, climbing
 * through the parents on each query. Only localPosition is stored for placement; the anchored
 * position is computed from it. That is why the layout setters go through ChangeLayout, which
 * restores the anchored position and then moves the children to match.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace hush {

RectTransform* RectTransform::Create(std::string name, Transform* parent, const RectSpec& spec) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin_ = spec.anchorMin;
  rt->anchorMax_ = spec.anchorMax;
  rt->pivot_ = spec.pivot;
  rt->sizeDelta_ = spec.sizeDelta;
  // Set last, because the conversion to localPosition reads the anchors and pivot assigned above.
  rt->SetAnchoredPosition(spec.anchoredPosition);
  return rt;
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent, const RectSpec& spec) {
  return Create(std::move(name), parent ? &parent->transform() : nullptr, spec);
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  // The outermost canvas decides how the whole tree maps to the screen.
  Canvas* found = nullptr;
  // The climb does not stop at the first canvas, so a nested one is overwritten by any above it.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  }
  return found;
}

UiRect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : UiRect{};
}

UiRect RectTransform::RectFor(glm::vec2 parentSize) const {
  // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180. With pivot 0.5 the
  // rectangle starts at -90, since the local origin is the pivot.
  glm::vec2 size = sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize;
  return UiRect{-pivot_ * size, size};
}

UiRect RectTransform::rect() const { return RectFor(parentRect().size); }

glm::vec2 RectTransform::AnchorReferenceIn(const UiRect& parent) const {
  // The point between the anchors at the pivot's fraction, in the parent's local space. Anchors 0
  // to 1 and pivot 0.5 give the parent's centre.
  return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition) - AnchorReferenceIn(parentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  glm::vec2 p = v + AnchorReferenceIn(parentRect());
  transform().localPosition.x = p.x;
  transform().localPosition.y = p.y;
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
  // Both values are derived from the fields that change() overwrites, so they must be read before
  // it.
  glm::vec2 kept = anchoredPosition();
  UiRect before = rect();
  change();
  SetAnchoredPosition(kept);
  // A pivot change keeps the size but moves the rectangle's min, which the children are placed
  // from, so the whole rectangle is compared.
  if (!(rect() == before)) ChildrenFollow(before);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  ChangeLayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  ChangeLayout([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(glm::vec2 v) {
  ChangeLayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  ChangeLayout([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 parentSize = parentRect().size;
  glm::vec2 d = sizeDelta_;
  // Solves RectFor for sizeDelta: a width of 150 with anchors 0 to 1 in a parent 200 wide needs
  // -50.
  d[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * parentSize[axis];
  SetSizeDelta(d);
}

void RectTransform::ChildrenFollow(const UiRect& before) {
  UiRect now = rect();
  for (Transform* child : transform().children()) {
    auto* c = child->gameObject()->GetComponent<RectTransform>();
    if (!c) continue;
    // Moving by the shift of the anchor point keeps the child's anchored position. If a parent
    // with pivot 0.5 grows from 200 to 300, a child anchored at its right edge goes from 100 to
    // 150, a shift of 50.
    glm::vec2 shift = c->AnchorReferenceIn(now) - c->AnchorReferenceIn(before);
    child->localPosition.x += shift.x;
    child->localPosition.y += shift.y;
    UiRect childBefore = c->RectFor(before.size);
    // The child's own fields have not changed, so its old rectangle can be rebuilt from the
    // parent's old size. A child with fixed anchors keeps its size, and the recursion stops there.
    if (!(c->RectFor(now.size) == childBefore)) c->ChildrenFollow(childBefore);
  }
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  UiRect r = rect();
  // The corners go round the rectangle from min, with the y edge first.
  return {glm::vec3(r.min.x, r.min.y, 0.0f), glm::vec3(r.min.x, r.max().y, 0.0f),
          glm::vec3(r.max().x, r.max().y, 0.0f), glm::vec3(r.max().x, r.min.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  glm::mat4 m = transform().LocalToWorldMatrix();
  for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
  return corners;
}

}  // namespace hush
