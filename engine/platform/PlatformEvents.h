#pragma once
#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace hush {

class Engine;

/// Turns SDL events into engine input and lifecycle calls. Touch and mouse become one pointer
/// path (mouse = pointer 0, fingers = 1, 2, ...); the copies SDL synthesises of each (mouse
/// events made from touches, touches made from the mouse) are dropped, or every tap would
/// count twice. Game controllers come and go while playing: each one connected gets a small pad
/// number (the lowest free) for as long as it stays. Focus lost or the app in the background
/// pauses the engine (one NotifyApplicationPause(true)); both cleared resumes it.
class PlatformEvents {
 public:
  PlatformEvents() = default;
  PlatformEvents(const PlatformEvents&) = delete;
  PlatformEvents& operator=(const PlatformEvents&) = delete;
  /// Closes the game controllers it opened.
  ~PlatformEvents();

  /// Window size in points and output size in pixels (they differ on high-DPI screens).
  void SetSizes(glm::vec2 windowPoints, glm::vec2 outputPixels);
  /// Handles one event.
  void Handle(const SDL_Event& event, Engine& engine);

  /// Whether a quit was asked for (window closed, app terminating).
  bool QuitRequested() const { return quit_; }
  /// Whether the app is in the background (draw nothing).
  bool InBackground() const { return background_; }
  /// Whether the engine was told it is paused.
  bool Paused() const { return paused_; }
  /// Whether the window size changed since the last call (clears the flag).
  bool TakeResized();

  /// Installs the event filter that saves the settings the moment the app is about to go to
  /// the background: phones may give no processing time after that.
  static void InstallBackgroundSaveFilter();

 private:
  glm::vec2 ToPixels(float xPoints, float yPoints) const;
  glm::vec2 FingerToPixels(float nx, float ny) const;
  int FingerPointer(int64_t fingerId, bool create);
  int PadNumber(int32_t instanceId, bool create);
  void OpenController(int deviceIndex);
  void CloseController(int32_t instanceId);
  void UpdatePause(Engine& engine);
  glm::vec2 windowPoints_{1.0f};
  glm::vec2 outputPixels_{1.0f};
  std::unordered_map<int64_t, int> fingers_;
  // Game controllers by the platform's instance id: their pad number, and the handle when this
  // object opened it.
  std::unordered_map<int32_t, int> pads_;
  std::unordered_map<int32_t, _SDL_GameController*> controllers_;
  bool mouseDown_ = false;
  bool focused_ = true;
  bool background_ = false;
  bool paused_ = false;
  bool quit_ = false;
  bool resized_ = false;
};

}  // namespace hush
