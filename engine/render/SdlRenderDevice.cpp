/*
 * Draws quads and meshes through an SDL renderer that the device owns. Upright quads take SDL's
 * fill and copy calls, while other quads become two triangles and go through DrawMesh. Both paths
 * get their SDL textures from Upload, which creates one on first use and keeps it in uploads_ by
 * texture id. A list of live devices lets a dying texture remove its copy from each of them. With
 * a null renderer the drawing calls do nothing.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace hush {
namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. It has no lock of its own.
std::vector<SdlRenderDevice*>& LiveDevices() {
  static std::vector<SdlRenderDevice*> devices;
  return devices;
}

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
}  // namespace

// The blend mode set here applies to solid fills and untextured triangles; textures carry their
// own, set in Upload. A device without a renderer is not listed as live, since it never uploads
// anything.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, std::string description)
    : renderer_(renderer), description_(std::move(description)) {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  LiveDevices().push_back(this);
}

// Textures must go before the renderer: SDL_DestroyRenderer frees the textures made with it, and
// destroying them afterwards would touch freed memory.
SdlRenderDevice::~SdlRenderDevice() {
  std::erase(LiveDevices(), this);
  ReleaseAll();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlRenderDevice::ReleaseAll() {
  for (auto& [id, tex] : uploads_) SDL_DestroyTexture(tex);
  uploads_.clear();
}

void SdlRenderDevice::NotifyTextureDestroyed(uint64_t textureId) {
  for (SdlRenderDevice* d : LiveDevices()) d->ForgetTexture(textureId);
}

// An id that was never uploaded here is normal, because NotifyTextureDestroyed asks every live
// device.
void SdlRenderDevice::ForgetTexture(uint64_t textureId) {
  auto it = uploads_.find(textureId);
  if (it == uploads_.end()) return;
  SDL_DestroyTexture(it->second);
  uploads_.erase(it);
}

glm::ivec2 SdlRenderDevice::OutputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Removing the clip is part of the contract: RenderSystem::Draw assumes there is none after Clear.
// The frame is cleared to full alpha whatever the colour's own alpha is.
void SdlRenderDevice::Clear(Color color) {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::SetClip(const RectF* clip) {
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounds outwards, so partly covered pixels stay inside: a clip from 10.4 to 15.4 becomes
  // columns 10 to 15.
  int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
  // SDL treats an empty clip rectangle as "no clip"; keep one pixel off-screen instead.
  SDL_Rect r = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
  if (auto it = uploads_.find(texture.id()); it != uploads_.end()) return it->second;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, texture.surface());
  // A failure is not cached, so the next draw with this texture tries again.
  if (!t) {
    Log::Error("Cannot upload texture " + texture.name() + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  uploads_[texture.id()] = t;
  return t;
}

void SdlRenderDevice::DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&c)[4], Color color) {
  if (!renderer_ || color.a <= 0.0f) return;
  SDL_Color col = ToSdl(color);
  // Axis-aligned quads (the vast majority: UI, unrotated sprites) go through the copy path,
  // which is much faster on the software renderer than triangles.
  bool horizontalTop = IsAxisAlignedQuad(c);
  if (horizontalTop) {
    // Corners may run right to left or bottom to top. The rectangle is put in order here and the
    // mirroring becomes a flip: with c[0].x = 50 and c[1].x = 10, x0 is 10, the width is 40 and
    // the copy is flipped horizontally.
    float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_Texture* t = Upload(*texture);
    if (!t) return;
    SDL_SetTextureColorMod(t, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t, col.a);
    int flip = (c[0].x > c[1].x ? SDL_FLIP_HORIZONTAL : 0) | (c[0].y > c[3].y ? SDL_FLIP_VERTICAL : 0);
    // The copy path takes whole texels, so fractions in the source are cut off.
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                 static_cast<int>(source.h)};
    if (flip) SDL_RenderCopyExF(renderer_, t, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else SDL_RenderCopyF(renderer_, t, &src, &dst);
    return;
  }
  Vertex v[4];
  float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
  float th = texture ? static_cast<float>(texture->height()) : 1.0f;
  // SDL's geometry call wants texture coordinates from 0 to 1: x = 32 in a texture 128 wide gives
  // 0.25.
  glm::vec2 uv[4] = {{source.x / tw, source.y / th},
                     {source.xMax() / tw, source.y / th},
                     {source.xMax() / tw, source.yMax() / th},
                     {source.x / tw, source.yMax() / th}};
  for (int i = 0; i < 4; ++i) v[i] = {c[i], uv[i], color};
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawMesh(texture, v, kQuadIndices);
}

void SdlRenderDevice::DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (!renderer_ || vertices.empty() || indices.size() < 3) return;
  SDL_Texture* t = texture ? Upload(*texture) : nullptr;
  // The modulation set by DrawQuad stays on the texture. It is reset here because the vertex
  // colours already hold the tint, which would otherwise be applied on top of the old one.
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  // Kept between calls so its memory is reused rather than allocated for each mesh.
  static thread_local std::vector<SDL_Vertex> converted;
  converted.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& s = vertices[i];
    converted[i] = {{s.position.x, s.position.y}, ToSdl(s.color), {s.uv.x, s.uv.y}};
  }
  // Dividing and multiplying by 3 drops an incomplete last triangle: 8 indices become 6.
  SDL_RenderGeometry(renderer_, t, converted.data(), static_cast<int>(converted.size()), indices.data(),
                     static_cast<int>(indices.size() / 3 * 3));
}

void SdlRenderDevice::Present() {
  if (!renderer_) return;
  SDL_RenderPresent(renderer_);
}

bool SdlRenderDevice::ReadPixels(Image& out) {
  if (!renderer_) return false;
  glm::ivec2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return false;
  // Draw calls may still be queued inside SDL; they have to run before the pixels are read.
  SDL_RenderFlush(renderer_);
  out.width = size.x;
  out.height = size.y;
  out.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
  // RGBA32 means the bytes lie as R, G, B, A on any platform, with rows packed at four bytes a
  // pixel.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), size.x * 4) != 0) {
    Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace hush
