/*
 * Passes text, colour and catalogue keys on to one label; without a label, literal text and colour
 * are dropped.
 */
#include "game/ui/DisplayUI.h"

#include "engine/ui/Text.h"
#include "game/core/Texts.h"

void DisplayUI::SetDisplay(const std::string& display) {
  if (_displayText) _displayText->SetText(display);
}

void DisplayUI::SetColor(hush::Color color) {
  if (_displayText) _displayText->color = color;
}

void DisplayUI::ShowText(std::string_view key, Texts::Args args) { Texts::Set(_displayText, key, std::move(args)); }
