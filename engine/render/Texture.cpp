#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/SdlRenderDevice.h"

namespace hush {
namespace {
constexpr int kPlaceholderSizePixels = 16;
constexpr int kPlaceholderCellPixels = 4;

std::atomic<uint64_t> nextTextureId{1};
std::unordered_map<std::string, std::weak_ptr<const Texture>>& LoadCache() {
  static std::unordered_map<std::string, std::weak_ptr<const Texture>> cache;
  return cache;
}
}  // namespace

Texture::~Texture() {
  SdlRenderDevice::NotifyTextureDestroyed(id_);
  if (surface_) SDL_FreeSurface(surface_);
}

TextureRef Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    if (surface) SDL_FreeSurface(surface);
    return Placeholder();
  }
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return Placeholder();
  }
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = rgba;
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  t->name_ = std::move(name);
  t->id_ = nextTextureId++;
  t->FindOpaqueRuns();
  return t;
}

void Texture::FindOpaqueRuns() {
  opaqueRuns_.assign(static_cast<size_t>(height_), {0, 0});
  uniform_ = true;
  uniformTexel_ = *static_cast<const uint32_t*>(surface_->pixels);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < width_ && uniform_; ++x) uniform_ = row[x] == uniformTexel_;
    int best = 0, bestBegin = 0, runBegin = -1;
    for (int x = 0; x <= width_; ++x) {
      bool opaque = x < width_ && (row[x] >> 24) == 0xFF;
      if (opaque && runBegin < 0) runBegin = x;
      if (!opaque && runBegin >= 0) {
        if (x - runBegin > best) {
          best = x - runBegin;
          bestBegin = runBegin;
        }
        runBegin = -1;
      }
    }
    opaqueRuns_[y] = {bestBegin, bestBegin + best};
  }
}

TextureRef Texture::Solid(int width, int height, uint32_t rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Placeholder();
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
  return FromSurface(s, "solid");
}

TextureRef Texture::Placeholder() {
  static TextureRef placeholder = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSizePixels, kPlaceholderSizePixels, 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kPlaceholderSizePixels; ++y) {
      for (int x = 0; x < kPlaceholderSizePixels; ++x) {
        bool dark = ((x / kPlaceholderCellPixels) + (y / kPlaceholderCellPixels)) % 2 == 0;
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = dark ? 0x80 : 0xFF;
        p[1] = 0x00;
        p[2] = dark ? 0x80 : 0xFF;
        p[3] = 0xFF;
      }
    }
    std::shared_ptr<Texture> t(new Texture());
    t->surface_ = s;
    t->width_ = s->w;
    t->height_ = s->h;
    t->name_ = "placeholder";
    t->placeholder_ = true;
    t->id_ = nextTextureId++;
    t->FindOpaqueRuns();
    return TextureRef(t);
  }();
  return placeholder;
}

TextureRef Texture::Load(std::string_view assetName) {
  std::string key(assetName);
  auto& cache = LoadCache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  std::string path = AssetPath(assetName);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Missing image " + path + " (asset \"" + key + "\"): " + IMG_GetError() + "; drawing a placeholder");
    return Placeholder();
  }
  TextureRef t = FromSurface(loaded, key);
  cache[key] = t;
  return t;
}

void Texture::ClearCache() { LoadCache().clear(); }

}  // namespace hush
