/*
 * Holds the entry's text and sends every change through SetText, which applies the limit,
 * refreshes the label and raises onValueChanged. Typing and deleting count only between BeginEdit
 * and EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"

namespace hush {

Text* InputField::textComponent() const {
  if (Text* t = label_.Get()) return t;
  // With no label assigned, or one since destroyed, the children are searched on each call.
  return gameObject()->GetComponentInChildren<Text>(true);
}

void InputField::SetTextComponent(Text* label) {
  label_ = label;
  Show();
}

void InputField::SetText(std::string_view text) {
  text_ = text;
  if (characterLimit > 0 && static_cast<int>(text_.size()) > characterLimit) text_.resize(characterLimit);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
  if (!focused_) return;
  SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Drop a whole UTF-8 character, not a byte of one.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  // For "aé", three bytes, the cut steps back from 2 to 1 and one byte remains.
  SetText(std::string_view(text_).substr(0, cut));
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared first, so a handler may start a new edit, and a nested EndEdit does nothing.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) { BeginEdit(); }

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(Key::Backspace)) Backspace();
  if (Input::GetKeyDown(Key::Return)) EndEdit();
}

void InputField::Show() {
  if (Text* t = textComponent()) t->SetText(text_);
}

}  // namespace hush
