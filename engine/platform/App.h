#pragma once
#include <functional>
#include <string>

namespace hush {

class Engine;

/// How the application runs.
struct AppOptions {
  /// No window, display or sound card: fixed 1/60 s frames, software rendering when a
  /// screenshot is asked for.
  bool headless = false;
  /// Frames to run; negative: until quit (window) or 600 frames (headless).
  long frames = -1;
  /// Output size in pixels (window: initial size in window points).
  int width = 1280;
  int height = 720;
  /// Write the last frame here as a PNG.
  std::string screenshotPath{};
  /// Replay this input script.
  std::string inputScriptPath{};
  /// Wait for the display's refresh between frames (window).
  bool vsync = true;
  /// Frames per second never exceeded (window), for displays without vsync.
  int frameCap = 60;
  /// Window title.
  std::string title = "Hushrooms";
};

/// The application loop over SDL: window or headless, input from the platform's events and
/// from an input script, the app lifecycle (focus, background, quit) forwarded to the engine,
/// rendering and the final screenshot.
class App {
 public:
  /// Runs the loop on an engine whose first scene is already loaded; returns the exit code
  /// (0, 1 when the window or display is not available, 2 for a bad input script).
  static int Run(Engine& engine, const AppOptions& options);
};

}  // namespace hush
