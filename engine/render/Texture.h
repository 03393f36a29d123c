#pragma once
#include <cstdint>
#include <memory>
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
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Loads an image through AssetPath ("art/hero.png") and caches it by name, so every caller
  /// shares one copy. A missing or broken file logs one error line naming the file and gives
  /// the shared placeholder (a small magenta checker), never null.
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
  /// The pixels (SDL_PIXELFORMAT_ABGR8888 = RGBA bytes), owned by the texture.
  SDL_Surface* surface() const { return surface_; }
  /// The longest run of fully opaque texels of a row, as [begin, end) columns (empty when the
  /// row has none); the software back-end copies such runs without blending.
  /// Whether every texel has the same value (plain panels): drawn as a solid fill.
  bool isUniform() const { return uniform_; }
  /// The texel value of a uniform texture (RGBA bytes in memory order).
  uint32_t uniformTexel() const { return uniformTexel_; }
  std::pair<int, int> OpaqueRun(int row) const {
    return row >= 0 && row < static_cast<int>(opaqueRuns_.size()) ? opaqueRuns_[row] : std::pair<int, int>{0, 0};
  }

 private:
  Texture() = default;
  void FindOpaqueRuns();
  SDL_Surface* surface_ = nullptr;
  std::vector<std::pair<int, int>> opaqueRuns_;
  bool uniform_ = false;
  uint32_t uniformTexel_ = 0;
  int width_ = 0, height_ = 0;
  std::string name_;
  bool placeholder_ = false;
  uint64_t id_ = 0;
};

}  // namespace hush
