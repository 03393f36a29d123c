#pragma once
#include <string>

#include "game/core/Texts.h"

#include "game/ui/ProgressBarUI.h"

namespace hush {
class Text;
}

/// A progress bar with a caption on it.
class ProgressBarTextUI : public ProgressBarUI {
 public:
  hush::Text* _displayText = nullptr;

  /// Sets the caption.
  void SetDisplay(const std::string& display);
  /// Sets the caption; a null string raises "Object is null".
  void SetDisplay(const char* display);
  /// Shows a catalogue text (see Texts) in the language in use, and anew after a language change.
  void ShowText(std::string_view key, Texts::Args args = {});
};
