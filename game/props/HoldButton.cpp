#include "game/props/HoldButton.h"

#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"

void HoldButton::OnPointerDown(hush::PointerEventData& /*data*/) {
  _down = true;
  _timer = 0.0f;
}

void HoldButton::OnPointerUp(hush::PointerEventData& /*data*/) {
  if (!_enableUp) return;
  // The bar keeps its length until the next hold moves it.
  _down = false;
  _timer = 0.0f;
}

void HoldButton::Update() {
  if (!_down || _complete) return;
  // Real seconds, as the player feels the hold, even over a level frozen under the panel.
  _timer += hush::Time::unscaledDeltaTime;
  if (_fill && _fillTime > 0.0f) _fill->SetFillAmount(_timer / _fillTime);
  if (_timer > _fillTime) {
    _complete = true;
    OnComplete.Invoke();
  }
}

void HoldButton::Reset() {
  _down = false;
  _timer = 0.0f;
  if (_fill) _fill->SetFillAmount(0.0f);
  _complete = false;
}
