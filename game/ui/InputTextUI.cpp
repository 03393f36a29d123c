/*
 * Hands the field's text to a callback when an edit ends, and lets code set that text; both need a
 * field.
 */
#include "game/ui/InputTextUI.h"

#include "engine/ui/InputField.h"
#include "game/services/Precondition.h"

void InputTextUI::Init(std::function<void(const std::string&)> callback) {
  Precondition::CheckNotNull(callback ? &callback : nullptr);
  if (_InputText) _InputText->onEndEdit.Subscribe(std::move(callback));
}

void InputTextUI::SetText(const std::string& text) {
  if (_InputText) _InputText->SetText(text);
}
