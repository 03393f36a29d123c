#pragma once
#include <string>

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
};
