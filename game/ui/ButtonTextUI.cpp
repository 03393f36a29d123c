/*
 * Puts a caption on the button's label, as literal text or by catalogue key; literal text is
 * dropped when there is no label.
 */
#include "game/ui/ButtonTextUI.h"

#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "game/services/Precondition.h"

void ButtonTextUI::SetDisplay(const std::string& display) {
  if (_displayText) _displayText->SetText(display);
}

void ButtonTextUI::SetDisplay(const char* display) {
  // Checked first, because building a std::string from a null pointer is undefined.
  Precondition::CheckNotNull(display);
  SetDisplay(std::string(display));
}

void ButtonTextUI::ShowText(std::string_view key, Texts::Args args) { Texts::Set(_displayText, key, std::move(args)); }
