/*
 * Turns pointer and focus events into three flags and shows them as one tint on the target
 * graphic. Each handler updates its flag and calls ApplyTint, and LateUpdate applies it again
 * every frame, so changes to interactable, colors or a canvas group above show without any notice
 * to the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hush {

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.Get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // Must run before target_ changes, or the old graphic would keep this button's last tint.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetControlTint(Color{});
  target_ = graphic;
  ApplyTint();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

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

// The order of tests is the priority: disabled hides pressed, and pressed hides hovered or
// focused.
void Button::ApplyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!IsInteractable()) g->SetControlTint(colors.disabledColor);
  else if (pressed_) g->SetControlTint(colors.pressedColor);
  else if (hovered_ || focused_) g->SetControlTint(colors.highlightedColor);
  else g->SetControlTint(colors.normalColor);
}

}  // namespace hush
