/*
 * Keeps an on/off state and shows one of two objects to match it. Init sets the starting state,
 * then subscribes the listener that flips it.
 */
#include "game/ui/ButtonToggleUI.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/Precondition.h"
#include "game/services/AudioManager.h"

void ButtonToggleUI::SetOn(bool on) {
  _on = on;
  if (onObj) onObj->SetActive(on);
  if (ofObj) ofObj->SetActive(!on);
}

void ButtonToggleUI::Init(std::function<void(bool)> callback, bool defaultValue) {
  // Turns an empty function into a null pointer, which the check can test.
  Precondition::CheckNotNull(callback ? &callback : nullptr);
  Precondition::CheckNotNull(_button);
  SetOn(defaultValue);
  hush::Ref<ButtonToggleUI> self = this;
  _button->onClick.Subscribe([self, callback = std::move(callback)] {
    if (!self) return;
    // Flipped before the callback, so On() already agrees with the value passed.
    self->SetOn(!self->_on);
    AudioManager::Play("Click");
    callback(self->_on);
  });
}
