#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hush {

class Engine;

/// How the application runs.
struct AppOptions {
  /// No window, display or sound card: fixed 1/60 s frames, software rendering when a
  /// screenshot is asked for.
  bool headless = false;
  /// Frames to run; negative: until quit (window) or 600 frames (headless).
  long frames = -1;
  /// Output size in pixels (window: the preferred first size in window points, made smaller
  /// to fit the display).
  int width = 1280;
  int height = 720;
  /// Whether the size was asked for (a window then opens at it rather than where the player
  /// left it last time).
  bool sizeGiven = false;
  /// Write the last frame here as a PNG.
  std::string screenshotPath{};
  /// Replay this input script.
  std::string inputScriptPath{};
  /// Write the session down here as an input script that replays it (InputRecorder).
  std::string recordPath{};
  /// Lines that open the recording and describe it: build, seed, options, stored values.
  std::vector<std::string> recordHeader{};
  /// Wait for the display's refresh between frames (window).
  bool vsync = true;
  /// Frames per second never exceeded (window); 0: as many as the machine draws; negative:
  /// kDefaultFrameCap with vsync, none without (an uncapped run measures the real cost).
  int frameCap = -1;
  /// Window title.
  std::string title = "Hushrooms";
  /// The window's icon, an asset name (empty: none).
  std::string iconAsset{"icons/hushrooms-128.png"};
  /// Whether the window opens where it was left and stores its geometry when the run ends.
  bool rememberWindow = true;
  /// Called once before the first frame, after the display was found to work (headless: at
  /// once): the place to open the sound output, so that a machine without a display hears
  /// about that first and no sound library speaks before it.
  std::function<void()> onStart{};

  /// Frames per second a window runs at by default.
  static constexpr int kDefaultFrameCap = 60;
  /// The frame rate cap in effect (0: none).
  int EffectiveFrameCap() const { return frameCap >= 0 ? frameCap : (vsync ? kDefaultFrameCap : 0); }
  /// When set, the run also ends after the first frame at which this returns true (an
  /// automatic player that has played its runs); a headless run then has no frame limit of
  /// its own unless frames is given.
  std::function<bool()> finished{};
};

/// The application loop over SDL: window or headless, input from the platform's events and
/// from an input script, the app lifecycle (focus, background, quit) forwarded to the engine,
/// rendering and the final screenshot.
class App {
 public:
  /// Runs the loop on an engine whose first scene is already loaded; returns the exit code
  /// (0, 1 when the window or display is not available, 2 for a bad input script).
  static int Run(Engine& engine, const AppOptions& options);
  /// Asks the running loop to end after this frame, as closing the window would (the game's
  /// own "leave the game" button).
  static void RequestQuit();
  /// Asks the running loop to end after this frame with an exit code (a run that cannot do
  /// what its options asked); the highest code asked for wins.
  static void RequestExit(int code);
  /// Whether a quit was asked for since the loop started.
  static bool QuitRequested();
};

}  // namespace hush
