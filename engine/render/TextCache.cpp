#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace hush {
namespace {
// A text not asked for during this many frames (about five seconds) is dropped, so a count-down
// that shows a new number every frame does not grow the cache without bound.
constexpr int64_t kTextCacheKeepFrames = 300;
// Dropping at least this many texts at once hands the freed memory back to the system.
constexpr size_t kTrimAfterDroppedEntries = 64;
// After the render pass, which may still ask for texts.
constexpr int kTextCacheSystemOrder = 2000;

std::string FontKey(const TextStyle& s) {
  return s.font + '\x1f' + std::to_string(s.pixelSize) + (s.bold ? "b" : "r");
}
// Wrap width and alignment change the pixels but not the font, so they appear only here. The
// alignment is one final digit, so width 200 with Center gives "2001" and cannot be mistaken for
// another pair.
std::string EntryKey(const TextStyle& s, std::string_view text) {
  std::string key = FontKey(s);
  key += '\x1f';
  key += std::to_string(s.wrapWidth);
  key += static_cast<char>('0' + static_cast<int>(s.align));
  key += '\x1f';
  key.append(text);
  return key;
}
}  // namespace

TextCache::TextCache() {
  systemId_ = Engine::Get().AddSystem(FrameStage::Render, [this] { EndFrame(); }, kTextCacheSystemOrder, true);
  if (TTF_Init() == 0) ttfReady_ = true;
  else Log::Error(std::string("Cannot start the text renderer: ") + TTF_GetError());
}

TextCache::~TextCache() {
  if (Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
  entries_.clear();
  for (auto& [key, opened] : fonts_) TTF_CloseFont(opened.font);
  // TTF_Init counts; balance it so repeated engines (tests) do not leak.
  if (ttfReady_) TTF_Quit();
}

TextCache& TextCache::Get() { return Engine::Get().Service<TextCache>(); }

TTF_Font* TextCache::OpenFont(const TextStyle& style) {
  if (!ttfReady_) return nullptr;
  std::string key = FontKey(style);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsedFrame = frame_;
    return it->second.font;
  }
  if (failedFonts_.count(key)) return nullptr;
  std::string family = style.font.empty() ? std::string(kDefaultFontFamily) : style.font;
  std::string file = Font::FindFile(style.bold && style.font.empty() ? family + ":bold" : family);
  if (file.empty() && style.bold) file = Font::FindFile(family);
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), std::max(1, style.pixelSize));
  if (!font) {
    Log::Error("Cannot open font \"" + family + "\"" + (file.empty() ? " (not found by fontconfig)" : " from " + file) +
               "; its texts are not drawn");
    failedFonts_[key] = true;
    return nullptr;
  }
  fonts_[key] = {font, frame_};
  return font;
}

TextureRef TextCache::Render(const TextStyle& style, std::string_view text) {
  if (text.empty()) return nullptr;
  std::string key = EntryKey(style, text);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsedFrame = frame_;
    return it->second.texture;
  }
  TTF_Font* font = OpenFont(style);
  if (!font) return nullptr;
  // Styles that differ only in alignment share one font object, so its alignment has to be set
  // before each rasterisation.
  TTF_SetFontWrappedAlign(font, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
  // A string_view need not end in a zero byte, which the C call requires.
  std::string s(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, style.wrapWidth)));
  ++renderCount_;
  if (!surface) return nullptr;
  TextureRef texture = Texture::FromSurface(surface, "text");
  entries_[key] = {texture, frame_};
  return texture;
}

glm::ivec2 TextCache::Measure(const TextStyle& style, std::string_view text) {
  TextureRef t = Render(style, text);
  return t ? glm::ivec2(t->width(), t->height()) : glm::ivec2(0);
}

int TextCache::LineHeight(const TextStyle& style) {
  TTF_Font* font = OpenFont(style);
  return font ? TTF_FontLineSkip(font) : 0;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  size_t dropped = std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastUsedFrame > kTextCacheKeepFrames; });
  dropped += std::erase_if(fonts_, [&](const auto& kv) {
    if (frame_ - kv.second.lastUsedFrame <= kTextCacheKeepFrames) return false;
    TTF_CloseFont(kv.second.font);
    return true;
  });
#ifdef __GLIBC__
  // Texts come and go in bursts (a window dragged through sizes rasterises every label at each
  // size): the memory they held lies between blocks still in use, where the allocator keeps it
  // for the process unless asked to hand it back.
  if (dropped >= kTrimAfterDroppedEntries) malloc_trim(0);
#endif
}

}  // namespace hush
