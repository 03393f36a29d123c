#pragma once
#include <string>

#include "game/core/Texts.h"

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace hush {
class RectTransform;
class Text;
}  // namespace hush

/// A text display: captions, counters, titles.
class DisplayUI : public hush::Component {
 public:
  /// Rectangle of the text label.
  hush::RectTransform* _rect = nullptr;
  hush::Text* _displayText = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// Sets the label text, whatever it is.
  void SetDisplay(const std::string& display);
  /// Sets the label colour.
  void SetColor(hush::Color color);
  /// Shows a catalogue text (see Texts) in the language in use, and anew after a language change.
  void ShowText(std::string_view key, Texts::Args args = {});
};
