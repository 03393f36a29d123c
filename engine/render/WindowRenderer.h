#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Window;

namespace hush {

/// One way of drawing into a window.
struct WindowRendererCandidate {
  /// Short name for the log ("accelerated", "software").
  std::string name;
  /// Makes the device; null, with the reason in whyNot, when it cannot.
  std::function<std::unique_ptr<RenderDevice>(SDL_Window* window, std::string& whyNot)> create;
};

/// Chooses how a window is drawn: the first candidate that can be created and draws its first
/// frame without the display reporting an error. The standard order is the platform's renderer
/// on a graphics card, then our software rasteriser into a streaming texture (also chosen where
/// the only "accelerated" renderer is SDL's software one or a GL driver running on the
/// processor: ours is several times faster there). A device that fails later (the display
/// reports an error on its GL context) hands over to the next candidate. Every start logs one
/// info line naming the renderer chosen and why the ones before it were passed over.
class WindowRenderer {
 public:
  /// The standard candidates, best first: AcceleratedCandidate, then SoftwareCandidate.
  static std::vector<WindowRendererCandidate> StandardCandidates(bool vsync);
  /// The platform's renderer on a graphics card (refused for SDL's software renderer and for
  /// GL drivers that draw on the processor).
  static WindowRendererCandidate AcceleratedCandidate(bool vsync);
  /// Our rasteriser into a streaming texture, put on screen by SDL's software renderer.
  static WindowRendererCandidate SoftwareCandidate();
  /// Whether a GL renderer string names a driver that draws on the processor.
  static bool IsProcessorGlDriver(const std::string& glRenderer);

  WindowRenderer(SDL_Window* window, std::vector<WindowRendererCandidate> candidates);
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  /// Chooses the device, trying the candidates from the first; false, with one error line,
  /// when none works.
  bool Open();
  /// The device in use (null before Open or when none works).
  RenderDevice* device() const { return device_.get(); }
  /// The name of the candidate in use ("" when none).
  const std::string& chosenName() const { return chosenName_; }
  /// To be called after each frame: when the display reported an error since the device
  /// started, the next candidate takes over (one warning line). True when the device changed,
  /// so the caller attaches the new one; device() is null when nothing is left.
  bool CheckHealth();

 private:
  bool OpenFrom(size_t first, std::string passedOver);
  SDL_Window* window_;
  std::vector<WindowRendererCandidate> candidates_;
  std::unique_ptr<RenderDevice> device_;
  size_t chosen_ = 0;
  std::string chosenName_;
  uint64_t errorsAtStart_ = 0;
};

}  // namespace hush
