#pragma once
#include <cstdint>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hush {

/// The window's software path: our rasteriser draws the frame, strip by strip on two threads,
/// and each finished strip is copied (in the window's own pixel order) into a streaming texture
/// that one copy puts on screen. For machines without a graphics card's renderer (SDL's
/// software renderer, a GL driver that runs on the processor), where drawing every sprite
/// through the platform renderer costs several times more. The pixels are those of the software
/// back-end, so a screenshot of a window drawn this way is the frame the player saw.
class StreamingRenderDevice final : public RenderDevice {
 public:
  /// A device presenting through a renderer of a window, which it takes over (and destroys);
  /// description names the renderer for the log.
  StreamingRenderDevice(SDL_Renderer* renderer, std::string description);
  ~StreamingRenderDevice() override;
  StreamingRenderDevice(const StreamingRenderDevice&) = delete;
  StreamingRenderDevice& operator=(const StreamingRenderDevice&) = delete;

  glm::ivec2 OutputSize() const override;
  void Resize(int, int) override {}  // follows its window
  bool IsSoftware() const override { return true; }
  std::string Describe() const override;
  void Clear(Color color) override;
  void SetClip(const RectF* clip) override { frame_.SetClip(clip); }
  void DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) override {
    frame_.DrawQuad(texture, source, corners, color);
  }
  void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
    frame_.DrawMesh(texture, vertices, indices);
  }
  void Present() override;
  /// The frame as our rasteriser drew it (what a screenshot shows).
  bool ReadPixels(Image& out) override { return frame_.ReadPixels(out); }
  void ForgetTexture(uint64_t) override {}

  /// Reads back what the window's renderer shows, after the conversion to the window's pixel
  /// order and the copy; false when the renderer cannot (tests compare it with ReadPixels).
  bool ReadWindowPixels(Image& out);

 private:
  /// Sizes the frame and the texture to the window's output (a resize, the first frame).
  bool FitOutput();
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint32_t textureFormat_ = 0;
  bool swapRedBlue_ = false;
  glm::ivec2 textureSize_{0, 0};
  SoftwareRenderDevice frame_;
  std::string description_;
  bool reportedFailure_ = false;
};

}  // namespace hush
