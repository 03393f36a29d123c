#pragma once
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace hush {

/// Corners closer than this (pixels) to an upright rectangle count as one: a device takes its
/// fast path (the copy path, whole spans) for them.
inline constexpr float kAxisAlignedTolerancePixels = 0.01f;

/// Whether a quad's corners (in drawing order) make an upright rectangle, within that tolerance.
inline bool IsAxisAlignedQuad(const glm::vec2 (&c)[4]) {
  auto near = [](float a, float b) { return std::fabs(a - b) <= kAxisAlignedTolerancePixels; };
  return near(c[0].y, c[1].y) && near(c[3].y, c[2].y) && near(c[0].x, c[3].x) && near(c[1].x, c[2].x);
}

/// A drawing back-end: draws textured quads and meshes in output pixels. The software back-end
/// (our rasteriser) draws into an image in memory with no display at all and gives the same
/// pixels on every run; a window draws through the platform's accelerated renderer where there
/// is one, and otherwise through our rasteriser into a streaming texture (WindowRenderer
/// chooses).
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// A software back-end rendering into a width x height image; null (with one error line)
  /// when it cannot be created.
  static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
  /// Output size in pixels.
  virtual glm::ivec2 OutputSize() const = 0;
  /// Resizes the output (software back-end; the window one follows its window).
  virtual void Resize(int width, int height) = 0;
  /// Whether our rasteriser draws the frames (its pixels are what a screenshot shows).
  virtual bool IsSoftware() const = 0;
  /// What draws, in a few words for the log ("software rasteriser, 2 threads").
  virtual std::string Describe() const = 0;
  /// Fills the whole output with a colour and removes the clip.
  virtual void Clear(Color color) = 0;
  /// Restricts drawing to a pixel rectangle; null removes the restriction.
  virtual void SetClip(const RectF* clip) = 0;
  /// Draws a quad (the texture must live until Present: the software back-end draws then):
  /// corners in output pixels (texture top-left, top-right, bottom-right,
  /// bottom-left), a source rectangle in texture pixels, a tint. Null texture: solid colour.
  virtual void DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) = 0;
  /// Draws indexed triangles with positions in output pixels.
  virtual void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// Shows the frame (window back-end) or finishes it (software).
  virtual void Present() = 0;
  /// Copies the current output into an image; false when it cannot.
  virtual bool ReadPixels(Image& out) = 0;
  /// Forgets the back-end's copy of a texture (called when a texture goes away).
  virtual void ForgetTexture(uint64_t textureId) = 0;
};

}  // namespace hush
