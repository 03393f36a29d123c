#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hush {

/// The window back-end: the platform's accelerated renderer on a window. Textures are uploaded
/// on first use and kept, keyed by texture id, until the texture or the device goes.
class SdlRenderDevice final : public RenderDevice {
 public:
  /// A device drawing with a renderer of a window, which it takes over (and destroys);
  /// description names it for the log.
  SdlRenderDevice(SDL_Renderer* renderer, std::string description);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  glm::ivec2 OutputSize() const override;
  void Resize(int, int) override {}  // follows its window
  bool IsSoftware() const override { return false; }
  std::string Describe() const override { return description_; }
  void Clear(Color color) override;
  void SetClip(const RectF* clip) override;
  void DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) override;
  void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void Present() override;
  bool ReadPixels(Image& out) override;
  void ForgetTexture(uint64_t textureId) override;

  /// Tells every live device that a texture is gone (Texture's destructor).
  static void NotifyTextureDestroyed(uint64_t textureId);

 private:
  SDL_Texture* Upload(const Texture& texture);
  void ReleaseAll();
  SDL_Renderer* renderer_ = nullptr;
  std::string description_;
  std::unordered_map<uint64_t, SDL_Texture*> uploads_;
};

}  // namespace hush
