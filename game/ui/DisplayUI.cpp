/*
 * Passes text and colour on to the label; without a label nothing happens.
 */
#include "game/ui/DisplayUI.h"

#include "engine/ui/Text.h"

void DisplayUI::SetDisplay(const std::string& display) {
  if (_displayText) _displayText->SetText(display);
}

void DisplayUI::SetColor(hush::Color color) {
  if (_displayText) _displayText->color = color;
}
