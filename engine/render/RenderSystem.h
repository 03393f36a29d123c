#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

namespace hush {

class Camera;
class DrawSource;
class Renderer;
class RenderDevice;
class VirtualCamera;

/// The engine's render pass (an engine service, created on first use). Once a frame, in the
/// Render stage and also while the scene is paused, it:
///  1. tests every enabled world renderer against every active camera (Renderer::isVisible),
///     also when nothing is drawn (headless runs behave like windowed ones);
///  2. when a device is attached and drawing is on: clears to the main camera's background,
///     collects items from the visible renderers and from every draw source, sorts them,
///     maps world items through the main camera and sends everything to the device.
class RenderSystem : public EngineService {
 public:
  RenderSystem();
  ~RenderSystem() override;

  /// The render system of the current engine.
  static RenderSystem& Get();

  /// Draws into this device from now on (not owned; null: draw nothing). The screen size
  /// (Screen::width/height) follows the device's output.
  void SetDevice(RenderDevice* device);
  /// The attached device, or null.
  RenderDevice* device() const { return device_; }
  /// Turns drawing on or off (off in the background on phones, or in headless frames that no
  /// screenshot needs). Visibility tests go on.
  void SetDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
  /// Whether frames are drawn.
  bool drawingEnabled() const { return drawingEnabled_; }
  /// Skips sending a frame to the device when it would draw exactly what the last one drew
  /// (the same items through the same camera at the same size): a still menu then costs the
  /// update and the building of its list, not the drawing. For windows, whose last frame stays
  /// on screen; off by default (a software back-end's pixels are still the last frame's).
  void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
  /// Draws the next frame even if nothing changed (the window was uncovered, restored).
  void RequestRedraw() { redrawRequested_ = true; }
  /// Frames not sent to the device because nothing had changed, since the start.
  int64_t framesSkipped() const { return framesSkipped_; }
  /// Colour of frames without a camera.
  Color clearColor = Color::FromHex(0x2b2235);

  /// Adds a draw source (UI canvas...); it stays until removed.
  void AddSource(DrawSource* source);
  /// Removes a draw source.
  void RemoveSource(DrawSource* source);

  /// Runs the pass now (the Render stage calls it; tests may too).
  void RenderFrame();
  /// Writes the device's current output as a PNG; false with one error line on failure.
  bool SaveScreenshot(const std::string& path);

  /// The items of the last drawn frame, sorted (tests, debugging).
  const DrawList& lastFrame() const { return list_; }
  /// Frames drawn since the start.
  int64_t framesDrawn() const { return framesDrawn_; }

  /// Every live camera (registration order).
  const std::vector<Camera*>& cameras() const { return cameras_; }
  /// Every live virtual camera.
  const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }

  // Registration, done by the components' constructors and destructors.
  void Register(Renderer* r);
  void Unregister(Renderer* r);
  void Register(Camera* c);
  void Unregister(Camera* c);
  void Register(VirtualCamera* v);
  void Unregister(VirtualCamera* v);

 private:
  void UpdateVisibility();
  void Draw();
  /// Whether the frame just built draws what the last drawn frame drew.
  bool SameAsLastDrawn(const Camera* cam, glm::ivec2 size) const;
  int systemId_ = 0;
  RenderDevice* device_ = nullptr;
  bool drawingEnabled_ = true;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<VirtualCamera*> virtualCameras_;
  std::vector<DrawSource*> sources_;
  DrawList list_;
  int64_t framesDrawn_ = 0;
  bool skipUnchanged_ = false;
  bool redrawRequested_ = true;
  int64_t framesSkipped_ = 0;
  // What the last frame sent to the device drew, to tell an unchanged frame.
  DrawList lastDrawn_;
  const RenderDevice* lastDevice_ = nullptr;
  glm::ivec2 lastSize_{0, 0};
  RectF lastView_{};
  Color lastBackground_{};
  bool lastHadCamera_ = false;
};

}  // namespace hush
