#pragma once
#include <string>
#include <utility>

#include "engine/render/DisplayErrorTrap.h"
#include "engine/render/RenderDevice.h"

namespace hush {

/// A device that draws nothing: it counts the frames shown and, when given one, has the display
/// report an error each time it shows a frame (a GL context failing).
class FakeRenderDevice final : public RenderDevice {
 public:
  explicit FakeRenderDevice(std::string displayErrorOnPresent = "") : error_(std::move(displayErrorOnPresent)) {}
  int presents = 0;
  glm::ivec2 size{160, 90};
  glm::ivec2 OutputSize() const override { return size; }
  void Resize(int w, int h) override { size = {w, h}; }
  bool IsSoftware() const override { return false; }
  std::string Describe() const override { return "fake device"; }
  void Clear(Color) override {}
  void SetClip(const RectF*) override {}
  void DrawQuad(const Texture*, const RectF&, const glm::vec2 (&)[4], Color) override {}
  void DrawMesh(const Texture*, std::span<const Vertex>, std::span<const int>) override {}
  void Present() override {
    ++presents;
    if (!error_.empty()) DisplayErrorTrap::Inject(error_);
  }
  bool ReadPixels(Image&) override { return false; }
  void ForgetTexture(uint64_t) override {}

 private:
  std::string error_;
};

}  // namespace hush
