#pragma once
#include <string>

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
};
