#include "engine/render/StreamingRenderDevice.h"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace hush {
namespace {
// Our frame's pixels are bytes R, G, B, A. On a little-endian machine that is SDL's ABGR8888
// (and XBGR8888) word; the usual X11 and GL orders ARGB8888 / XRGB8888 need red and blue
// swapped, which costs nothing next to the copy itself while the strip is in the cache.
bool SameOrderAsOurs(uint32_t format) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
#else
  return format == SDL_PIXELFORMAT_RGBA8888;
#endif
}
bool RedBlueSwapped(uint32_t format) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
#else
  (void)format;
  return false;
#endif
}

// The texture takes the window's own pixel format when we can write it directly, so putting
// it on screen is a plain copy; otherwise our order, and SDL converts.
uint32_t ChooseTextureFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  uint32_t windowFormat = window ? SDL_GetWindowPixelFormat(window) : static_cast<uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
  if (SameOrderAsOurs(windowFormat) || RedBlueSwapped(windowFormat)) return windowFormat;
  return SDL_PIXELFORMAT_RGBA32;
}

void CopyRows(uint8_t* dst, int pitch, int width, int rowBegin, int rowEnd, const uint32_t* rows, bool swap) {
  for (int y = rowBegin; y < rowEnd; ++y) {
    const uint32_t* __restrict from = rows + static_cast<size_t>(y - rowBegin) * width;
    auto* __restrict to = reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * pitch);
    if (!swap) {
      std::memcpy(to, from, static_cast<size_t>(width) * 4);
      continue;
    }
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time: the swap is most of a window's copy.
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    for (; x + 4 <= width; x += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      __m128i swapped = _mm_or_si128(_mm_and_si128(v, keep),
                                     _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                  _mm_slli_epi32(_mm_and_si128(v, low), 16)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), swapped);
    }
#endif
    for (; x < width; ++x) {
      uint32_t v = from[x];
      to[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    }
  }
}
}  // namespace

StreamingRenderDevice::StreamingRenderDevice(SDL_Renderer* renderer, std::string description)
    : renderer_(renderer), frame_(1, 1), description_(std::move(description)) {
  FitOutput();
}

StreamingRenderDevice::~StreamingRenderDevice() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

std::string StreamingRenderDevice::Describe() const { return frame_.Describe() + " into a streaming texture on " + description_; }

glm::ivec2 StreamingRenderDevice::OutputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

bool StreamingRenderDevice::FitOutput() {
  glm::ivec2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return false;
  if (texture_ && size == textureSize_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  textureFormat_ = ChooseTextureFormat(renderer_);
  swapRedBlue_ = RedBlueSwapped(textureFormat_);
  texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  if (!texture_ && textureFormat_ != SDL_PIXELFORMAT_RGBA32) {
    textureFormat_ = SDL_PIXELFORMAT_RGBA32;
    swapRedBlue_ = false;
    texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  }
  if (!texture_) {
    if (!reportedFailure_) Log::Error(std::string("Cannot create the window's frame texture: ") + SDL_GetError());
    reportedFailure_ = true;
    textureSize_ = {0, 0};
    return false;
  }
  // The frame is opaque and covers the window: a straight copy, no blending.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureSize_ = size;
  frame_.Resize(size.x, size.y);
  return true;
}

void StreamingRenderDevice::Clear(Color color) {
  // A frame starts with a clear: the moment to follow a resized window.
  FitOutput();
  frame_.Clear(color);
}

void StreamingRenderDevice::Present() {
  if (!texture_) {
    frame_.Present();
    return;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
    if (!reportedFailure_) Log::Error(std::string("Cannot update the window's frame texture: ") + SDL_GetError());
    reportedFailure_ = true;
    frame_.Present();
    return;
  }
  const int width = frame_.OutputSize().x;
  const bool swap = swapRedBlue_;
  frame_.FlushInto([&](int rowBegin, int rowEnd, const uint32_t* rows) {
    CopyRows(static_cast<uint8_t*>(pixels), pitch, width, rowBegin, rowEnd, rows, swap);
  });
  SDL_UnlockTexture(texture_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool StreamingRenderDevice::ReadWindowPixels(Image& out) {
  glm::ivec2 size = OutputSize();
  if (!renderer_ || size.x <= 0 || size.y <= 0) return false;
  out.width = size.x;
  out.height = size.y;
  out.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), size.x * 4) != 0) return false;
  // A window has no alpha of its own: the frame is opaque, so read it as such.
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return true;
}

}  // namespace hush
