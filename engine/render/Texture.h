#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace hush {

class Texture;
/// Shared handle to a texture; textures live as long as someone holds them.
using TextureRef = std::shared_ptr<const Texture>;

/// An image ready to draw: its pixels stay in memory (the software back-end draws from them,
/// the window back-end uploads them once to the graphics card on first use).
///
/// A PNG loaded from a file knows its size from the file's header; its pixels are decoded the
/// first time a back-end asks for them. A run that draws nothing (headless, no screenshot)
/// decodes no image, and art that never shows (a panel never opened) costs no memory.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Loads an image through AssetPath ("art/hero.png") and caches it by name, so every caller
  /// shares one copy. A missing file, or one that is not an image, logs one error line naming
  /// the file and gives the shared placeholder (a small magenta checker), never null. A PNG
  /// whose data turns out broken when it is decoded logs its line then and draws as the
  /// placeholder's checker at the size its header gave.
  static TextureRef Load(std::string_view assetName);
  /// Takes ownership of an RGBA surface (any format is converted); null or empty gives the
  /// placeholder.
  static TextureRef FromSurface(SDL_Surface* surface, std::string name = {});
  /// A texture of one colour (solid rectangles, particles without art).
  static TextureRef Solid(int width, int height, uint32_t rgba);
  /// The placeholder drawn in place of missing art.
  static TextureRef Placeholder();
  /// Forgets cached loads (tests that rewrite files).
  static void ClearCache();
  /// While on, images loaded (and loaded so far) are decoded on a thread of their own instead of
  /// at first draw: for a window, where everything loaded is likely to show. Off stops the
  /// thread and waits for it.
  static void DecodeAhead(bool on);

  /// Width in pixels.
  int width() const { return width_; }
  /// Height in pixels.
  int height() const { return height_; }
  /// Name it was loaded under (asset name, or a description).
  const std::string& name() const { return name_; }
  /// Whether this is the missing-art placeholder.
  bool isPlaceholder() const { return placeholder_; }
  /// Unique id, stable for the texture's life (back-ends key their uploads on it).
  uint64_t id() const { return id_; }
  /// The pixels (SDL_PIXELFORMAT_ABGR8888 = RGBA bytes), owned by the texture; decoded on the
  /// first call. Safe to call from several threads (the software back-end draws in bands).
  SDL_Surface* surface() const {
    EnsureDecoded();
    return surface_;
  }
  /// Whether the pixels are in memory yet.
  bool isDecoded() const { return decoded_.load(std::memory_order_acquire); }
  /// The longest run of fully opaque texels of a row, as [begin, end) columns (empty when the
  /// row has none); the software back-end copies such runs without blending.
  /// Whether every texel has the same value (plain panels): drawn as a solid fill.
  bool isUniform() const {
    EnsureDecoded();
    return uniform_;
  }
  /// The texel value of a uniform texture (RGBA bytes in memory order).
  uint32_t uniformTexel() const {
    EnsureDecoded();
    return uniformTexel_;
  }
  std::pair<int, int> OpaqueRun(int row) const {
    EnsureDecoded();
    return row >= 0 && row < static_cast<int>(opaqueRuns_.size()) ? opaqueRuns_[row] : std::pair<int, int>{0, 0};
  }

 private:
  Texture() = default;
  void EnsureDecoded() const {
    if (!decoded_.load(std::memory_order_acquire)) std::call_once(decodeOnce_, [this] { Decode(); });
  }
  void Decode() const;
  void Adopt(SDL_Surface* rgba) const;  // takes the pixels and works out what draws read of them
  void FindOpaqueRuns() const;
  // Filled once, by whichever thread first asks for the pixels.
  mutable SDL_Surface* surface_ = nullptr;
  mutable std::vector<std::pair<int, int>> opaqueRuns_;
  mutable bool uniform_ = false;
  mutable uint32_t uniformTexel_ = 0;
  mutable std::once_flag decodeOnce_;
  mutable std::atomic<bool> decoded_{false};
  std::string path_;  // the file to decode, for a texture loaded lazily
  int width_ = 0, height_ = 0;
  std::string name_;
  bool placeholder_ = false;
  uint64_t id_ = 0;
};

}  // namespace hush
