/*
 * Keeps pointer and focus state as flags and turns them into one tint on the target graphic. Each
 * handler updates its flag and then calls ApplyTint, which LateUpdate repeats because interactable
 * and colors are public fields that can change without a call. The graphic and group lookups share
 * a cache keyed on the hierarchy's structure version.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hush {

void Button::FindSurroundings() const {
  if (foundInVersion_ == GameObject::StructureVersion()) return;
  foundInVersion_ = GameObject::StructureVersion();
  ownGraphic_ = gameObject()->GetComponent<Graphic>();
  groupsAbove_.clear();
  for (const Transform* t = &transform(); t; t = t->parent()) {
    std::vector<CanvasGroup*> here = t->gameObject()->GetComponents<CanvasGroup>();
    for (size_t i = 0; i < here.size(); ++i) groupsAbove_.push_back({here[i], i + 1 == here.size()});
  }
}

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.Get()) return g;
  FindSurroundings();
  return ownGraphic_;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // Must run before target_ changes, since targetGraphic() reads it; otherwise the old graphic
  // would keep its last state tint.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetControlTint(Color{});
  target_ = graphic;
  ApplyTint();
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  // As CanvasGroup::AllowsInteraction walks them: every enabled group up to the first object
  // with one that ignores its parents.
  FindSurroundings();
  bool stop = false;
  for (const GroupAbove& above : groupsAbove_) {
    const CanvasGroup* g = above.group;
    if (g->enabled()) {
      if (!g->interactable) return false;
      stop = stop || g->ignoreParentGroups;
    }
    // Tested outside the enabled check, so a disabled last group still ends the walk. With two
    // groups on one object and the first ignoring parents, the second is still consulted before
    // stopping.
    if (stop && above.lastOnItsObject) break;
  }
  return true;
}

void Button::OnPointerDown(PointerEventData& /*data*/) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*data*/) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*data*/) { Click(); }

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerEnter() {
  hovered_ = true;
  ApplyTint();
}

void Button::OnPointerExit() {
  hovered_ = false;
  ApplyTint();
}

void Button::SetFocused(bool focused) {
  focused_ = focused;
  ApplyTint();
}

void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = hovered_ = focused_ = false;
  if (Graphic* g = targetGraphic()) g->SetControlTint(Color{});
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // The first match wins: a button disabled while held shows the disabled tint although pressed_
  // stays true.
  if (!IsInteractable()) g->SetControlTint(colors.disabledColor);
  else if (pressed_) g->SetControlTint(colors.pressedColor);
  else if (hovered_ || focused_) g->SetControlTint(colors.highlightedColor);
  else g->SetControlTint(colors.normalColor);
}

}  // namespace hush
