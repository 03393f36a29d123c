#pragma once
#include <string>
#include <string_view>

#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"

namespace hush {

/// Where a text block sits in its rectangle (and how its lines align).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Default glyph size of a UI text, in canvas units.
constexpr float kDefaultFontSize = 36.0f;

/// A UI text label, drawn with the shared text cache: it is rasterised once per distinct text,
/// size and wrap width at the canvas's pixel density and kept, so a static label costs no
/// rasterisation per frame, and colour, alpha, position, scale and rotation changes cost none.
class Text : public Graphic {
 public:
  Text();

  /// Font family or file; empty: DejaVu Sans.
  std::string font;
  /// Glyph size in canvas units.
  float fontSize = kDefaultFontSize;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Wraps lines at the rectangle's width; otherwise lines run past it.
  bool wrap = true;
  /// Draws a text that would not fit the rectangle's width on one line smaller instead, so it
  /// stays on one line inside it (never larger than fontSize); for numbers that grow, such as
  /// a currency counter, whose wrapped second digit line would read as another number, and for
  /// captions whose length depends on the language.
  bool shrinkToFit = false;
  /// Draws a wrapped text whose lines would run past the rectangle's height smaller instead,
  /// still wrapped, as far as its lines need (never larger than fontSize): messages whose
  /// length depends on the language.
  bool shrinkLinesToFit = false;
  /// Width of an outline around the glyphs in canvas units (0: none); drawn from the same
  /// texture, so it costs draw calls but no rasterisation.
  float outlineWidth = 0.0f;
  /// Colour of the outline.
  Color outlineColor = Color::FromHex(0x2b2235);

  /// The shown text.
  const std::string& text() const { return text_; }
  /// Changes the shown text.
  void SetText(std::string_view text) { text_ = text; }
  /// The rasterised texture in use (null before the first draw or for an empty text).
  const TextureRef& texture() const { return texture_; }

  void Draw(const UiDrawContext& context) override;

 private:
  std::string text_;
  std::string drawnText_;
  TextStyle drawnStyle_;
  int drawnFitWidth_ = -1;   // rectangle width in pixels the text was fitted to; -1: not fitted
  int drawnFitHeight_ = -1;  // and its height, for lines that shrink to fit
  TextureRef texture_;
  bool drawnOnce_ = false;
};

}  // namespace hush
