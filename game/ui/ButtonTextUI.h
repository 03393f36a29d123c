#pragma once
#include <string>

#include "game/core/Texts.h"

#include "game/ui/ButtonUI.h"

namespace hush {
class Text;
}

/// A button with a caption.
class ButtonTextUI : public ButtonUI {
 public:
  /// The caption.
  hush::Text* _displayText = nullptr;

  /// The caption becomes display.
  void SetDisplay(const std::string& display);
  /// The caption becomes display; a null string raises "Object is null".
  void SetDisplay(const char* display);
  /// Shows a catalogue text (see Texts) in the language in use, and anew after a language change.
  void ShowText(std::string_view key, Texts::Args args = {});
};
