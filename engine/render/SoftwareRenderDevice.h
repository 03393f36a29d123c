#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace hush {

/// The software back-end: our own rasteriser into 32-bit RGBA pixels in memory. No display,
/// no graphics card, no platform renderer: the same input gives the same pixels on every
/// machine. Axis-aligned quads (nearly everything: UI, upright sprites, text) take a fast
/// nearest-texel span loop; rotated quads and meshes go through a triangle rasteriser. Pixel
/// centres decide coverage, so quads that share an edge never overlap or leave a gap. Draw calls
/// are recorded and drawn at Present (or ReadPixels), strip of rows by strip, on two threads.
class SoftwareRenderDevice final : public RenderDevice {
 public:
  /// Told each finished strip of rows [rowBegin, rowEnd) while it is still in the processor's
  /// cache (rows: the first of them, width pixels each, RGBA bytes). Called on the drawing
  /// threads, one strip at a time per thread; strips never overlap.
  using StripSink = std::function<void(int rowBegin, int rowEnd, const uint32_t* rows)>;

  static constexpr int kDefaultThreads = 2;
  static constexpr int kDefaultStripRows = 32;

  /// An output of width x height pixels, cleared to black, drawn on up to maxThreads threads
  /// (one or two) in strips of stripRows rows (a 1280-pixel strip of 32 rows is 160 KB: it stays
  /// in the processor's cache while every command touching it is drawn).
  SoftwareRenderDevice(int width, int height, int maxThreads = kDefaultThreads, int stripRows = kDefaultStripRows);
  ~SoftwareRenderDevice() override;

  glm::ivec2 OutputSize() const override { return {width_, height_}; }
  void Resize(int width, int height) override;
  bool IsSoftware() const override { return true; }
  std::string Describe() const override;
  void Clear(Color color) override;
  void SetClip(const RectF* clip) override;
  void DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) override;
  void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void Present() override { Flush(); }
  bool ReadPixels(Image& out) override;
  void ForgetTexture(uint64_t) override {}

  /// Draws what was recorded, handing every strip of the frame to sink as it is finished (the
  /// window's software path copies the frame out this way); the pixels stay readable after.
  void FlushInto(const StripSink& sink);
  /// The pixels of the last finished frame, width * height of them, rows top to bottom.
  const uint32_t* pixels() const { return pixels_.data(); }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  struct Command {
    const Texture* texture = nullptr;  // alive until the flush: the frame's draw list holds it
    RectF source{};
    glm::vec2 corners[4]{};
    Color color{};
    Clip clip{};
    bool mesh = false;
    uint32_t firstVertex = 0, vertexCount = 0;  // triangles in meshVertices_
    int rowBegin = 0, rowEnd = 0;               // output rows it may touch (set at the flush)
  };
  /// Draws every recorded command (Present and ReadPixels do this).
  void Flush() { FlushInto(nullptr); }
  /// Starts the helper thread that draws the second half of the strips.
  void StartHelper();
  void RasterQuad(const Command& cmd, const Clip& clip);
  void RasterAxisAligned(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color,
                         const Clip& clip);
  void RasterParallelogram(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color,
                           const Clip& clip);
  void RasterTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Clip& clip);
  int maxThreads_ = kDefaultThreads;
  int stripRows_ = kDefaultStripRows;
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;  // bytes R, G, B, A in memory order
  Clip clip_{};  // applies to the commands recorded next
  std::vector<Command> commands_;
  std::vector<Vertex> meshVertices_;
  bool hasClear_ = false;
  uint32_t clearColor_ = 0;
  std::thread helper_;
  std::mutex helperMutex_;
  std::condition_variable helperWake_, helperDone_;
  std::function<void()> helperJob_;
  uint64_t helperGeneration_ = 0, helperFinished_ = 0;
  bool helperQuit_ = false;
};

}  // namespace hush
