/*
 * Creates textures from files, surfaces or a plain colour, and computes from their pixels what the
 * drawing code reads. Load reads only the header of a PNG and hands the texture to TextureDecoder;
 * the pixels come later through Decode, on the worker or on the first thread that asks. Other
 * formats are decoded at once through FromSurface. Both routes end in Adopt, which stores the
 * pixels, analyses them and then publishes them to other threads. The load cache holds weak
 * references, so it shares live textures without keeping them alive.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TextureDecoder.h"

namespace hush {
namespace {
constexpr int kPlaceholderSizePixels = 16;
constexpr int kPlaceholderCellPixels = 4;
// A PNG file opens with its signature and then its IHDR chunk: width and height, big-endian.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 8 signature bytes, 4 of chunk length, 4 of chunk type, then 4 each for width and height.
constexpr size_t kPngHeaderBytes = 24;
// Larger than any art of ours; a header claiming more is not believed.
constexpr uint32_t kMaxSidePixels = 16384;

uint32_t ReadBigEndian32(const unsigned char* p) {
  // Each byte is widened before shifting, because a byte of 0x80 or more shifted by 24 would not
  // fit a signed int. Bytes 00 00 01 00 give 256.
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The size a PNG file's header gives, or false when the file does not start like a PNG.
bool PngSize(const std::string& path, int& width, int& height) {
  unsigned char header[kPngHeaderBytes];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
    return false;
  }
  uint32_t w = ReadBigEndian32(header + 16);
  uint32_t h = ReadBigEndian32(header + 20);
  if (w == 0 || h == 0 || w > kMaxSidePixels || h > kMaxSidePixels) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The placeholder's checker at any size: what broken art draws as.
SDL_Surface* Checker(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Cell (0,0) sums to 0 and is dark, its neighbour at x = 4 sums to 1 and is bright, and x =
      // 4, y = 4 sums to 2 and is dark again.
      bool dark = ((x / kPlaceholderCellPixels) + (y / kPlaceholderCellPixels)) % 2 == 0;
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = dark ? 0x80 : 0xFF;
      p[1] = 0x00;
      p[2] = dark ? 0x80 : 0xFF;
      p[3] = 0xFF;
    }
  }
  return s;
}

// Any surface as RGBA bytes; the input is consumed.
SDL_Surface* ToRgba(SDL_Surface* surface) {
  // Null passes straight through, so the result of a failed load can be handed in unchecked.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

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

// The surface is consumed on every path, including those that return the placeholder, so the
// caller must not free it.
TextureRef Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    if (surface) SDL_FreeSurface(surface);
    return Placeholder();
  }
  SDL_Surface* rgba = ToRgba(surface);
  if (!rgba) return Placeholder();
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  t->name_ = std::move(name);
  t->id_ = nextTextureId++;
  t->Adopt(rgba);
  return t;
}

// The release store must stay last: a thread that reads decoded_ as true then also sees the
// surface, the runs and the uniform texel without taking a lock.
void Texture::Adopt(SDL_Surface* rgba) const {
  surface_ = rgba;
  FindOpaqueRuns();
  decoded_.store(true, std::memory_order_release);
}

void Texture::Decode() const {
  SDL_Surface* rgba = ToRgba(IMG_Load(path_.c_str()));
  // Callers may already have laid things out by the header's size, so an image of another size
  // counts as broken.
  if (rgba && (rgba->w != width_ || rgba->h != height_)) {
    SDL_FreeSurface(rgba);
    rgba = nullptr;
    // Set after the free so that the log line below reports this reason.
    SDL_SetError("its pixels do not match the size its header gives");
  }
  if (!rgba) {
    Log::Error("Broken image " + path_ + " (asset \"" + name_ + "\"): " + IMG_GetError() + "; drawing a placeholder");
    rgba = Checker(width_, height_);
  }
  Adopt(rgba);
}

void Texture::FindOpaqueRuns() const {
  if (!surface_) return;
  opaqueRuns_.assign(static_cast<size_t>(height_), {0, 0});
  uniform_ = true;
  uniformTexel_ = *static_cast<const uint32_t*>(surface_->pixels);
  for (int y = 0; y < height_; ++y) {
    // The pitch is in bytes and may exceed width * 4, so rows are stepped as bytes before the
    // cast.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < width_ && uniform_; ++x) uniform_ = row[x] == uniformTexel_;
    int best = 0, bestBegin = 0, runBegin = -1;
    // Going one column past the end closes a run that touches the right edge. In a row of 8 with
    // columns 1-2 and 4-7 opaque, the result is {4, 8}; of equally long runs the leftmost wins.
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
  // The colour is packed as 0xRRGGBBAA, so 0xFF0000FF is opaque red.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
  return FromSurface(s, "solid");
}

TextureRef Texture::Placeholder() {
  static TextureRef placeholder = [] {
    // Built by hand instead of through FromSurface, which itself returns Placeholder() on failure
    // and would re-enter this initialiser.
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = kPlaceholderSizePixels;
    t->height_ = kPlaceholderSizePixels;
    t->name_ = "placeholder";
    t->placeholder_ = true;
    t->id_ = nextTextureId++;
    t->Adopt(Checker(kPlaceholderSizePixels, kPlaceholderSizePixels));
    return TextureRef(t);
  }();
  return placeholder;
}

TextureRef Texture::Load(std::string_view assetName) {
  std::string key(assetName);
  auto& cache = LoadCache();
  if (auto it = cache.find(key); it != cache.end()) {
    // An expired entry falls through to a fresh load, which overwrites it.
    if (auto live = it->second.lock()) return live;
  }
  std::string path = AssetPath(assetName);
  int width = 0, height = 0;
  if (PngSize(path, width, height)) {
    std::shared_ptr<Texture> t(new Texture());
    t->path_ = path;
    t->width_ = width;
    t->height_ = height;
    t->name_ = key;
    t->id_ = nextTextureId++;
    cache[key] = t;
    // Without a running worker this queues nothing, and the pixels are decoded on first use.
    TextureDecoder::Get().Enqueue(t);
    return t;
  }
  // Not a PNG: decoded now, so a file that is not an image at all says so at once.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Missing image " + path + " (asset \"" + key + "\"): " + IMG_GetError() + "; drawing a placeholder");
    // The placeholder is not cached under this name, so a later call tries the file again.
    return Placeholder();
  }
  TextureRef t = FromSurface(loaded, key);
  cache[key] = t;
  return t;
}

// Textures still held stay valid, but the next Load of their name makes a separate copy.
void Texture::ClearCache() { LoadCache().clear(); }

void Texture::DecodeAhead(bool on) {
  TextureDecoder& decoder = TextureDecoder::Get();
  if (!on) {
    decoder.Stop();
    return;
  }
  // The image library sets itself up on first use; do that here, not on two threads at once.
  IMG_Init(IMG_INIT_PNG);
  // The worker has to run before the loop, because Enqueue drops textures while it is stopped.
  decoder.Start();
  for (auto& [name, weak] : LoadCache()) {
    if (TextureRef t = weak.lock()) decoder.Enqueue(std::move(t));
  }
}

}  // namespace hush
