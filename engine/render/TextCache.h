#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace hush {

/// Horizontal alignment of the lines of a text.
enum class TextAlign { Left, Center, Right };

/// How a text is rasterised. The colour is not part of it: text textures are white and drawn
/// with a tint, so a colour change costs nothing.
struct TextStyle {
  /// Font family (through the font configuration) or font file; empty: DejaVu Sans.
  std::string font{};
  /// Glyph size in output pixels.
  int pixelSize = 32;
  bool bold = false;
  /// Wrap width in pixels; 0 keeps each line whole.
  int wrapWidth = 0;
  /// Alignment of lines within the text's block (matters for several lines).
  TextAlign align = TextAlign::Left;
  bool operator==(const TextStyle&) const = default;
};

/// Rasterised text, cached: asking again for the same text in the same style returns the same
/// texture without drawing a glyph, so static labels cost a hash lookup per frame. Entries not
/// asked for during kTextCacheKeepFrames frames are dropped.
class TextCache : public EngineService {
 public:
  TextCache();
  ~TextCache() override;

  /// The cache of the current engine.
  static TextCache& Get();

  /// White text on a transparent texture, sized to the text; null for an empty text or when
  /// no font could be opened (one error line names the font, once).
  TextureRef Render(const TextStyle& style, std::string_view text);
  /// Size the text would have in pixels (rasterises and caches it).
  glm::ivec2 Measure(const TextStyle& style, std::string_view text);
  /// Line height of the style's font in pixels (0 without a font).
  int LineHeight(const TextStyle& style);

  /// Texts rasterised since the cache started (a cache hit does not count).
  int64_t renderCount() const { return renderCount_; }
  /// Number of cached texts.
  size_t size() const { return entries_.size(); }
  /// Number of fonts open (one per family, size and weight in use).
  size_t fontCount() const { return fonts_.size(); }
  /// Drops entries and fonts unused for a while; runs once a frame after the render pass.
  void EndFrame();

 private:
  struct Entry {
    TextureRef texture;
    int64_t lastUsedFrame = 0;
  };
  struct OpenedFont {
    TTF_Font* font = nullptr;
    int64_t lastUsedFrame = 0;
  };
  TTF_Font* OpenFont(const TextStyle& style);
  std::unordered_map<std::string, Entry> entries_;
  // Sizes follow the window: a window dragged through many sizes would otherwise keep a font
  // open for every size it passed.
  std::unordered_map<std::string, OpenedFont> fonts_;
  std::unordered_map<std::string, bool> failedFonts_;
  int64_t renderCount_ = 0;
  int64_t frame_ = 0;
  int systemId_ = 0;
  bool ttfReady_ = false;
};

}  // namespace hush
