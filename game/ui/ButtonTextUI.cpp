#include "game/ui/ButtonTextUI.h"

#include "engine/ui/Text.h"
#include "game/services/Precondition.h"

void ButtonTextUI::SetDisplay(const std::string& display) {
  if (_displayText) _displayText->SetText(display);
}

void ButtonTextUI::SetDisplay(const char* display) {
  Precondition::CheckNotNull(display);
  SetDisplay(std::string(display));
}
