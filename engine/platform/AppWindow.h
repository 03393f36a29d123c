#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/WindowPlacement.h"

union SDL_Event;
struct SDL_Window;

namespace hush {

struct AppOptions;

/// The game's window on a desktop: opened where the player left it last time (the stored
/// settings keep its size, position and full-screen state) or, the first time, fitted to the
/// display and centred; never smaller than the game can use; with the game's icon. F11 and
/// Alt+Enter switch full screen on and off.
class AppWindow {
 public:
  /// Opens the window on an initialised video subsystem; null, with the reason in error, when
  /// the platform refuses.
  static std::unique_ptr<AppWindow> Open(const AppOptions& options, std::string& error);
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  /// The platform's window.
  SDL_Window* sdl() const { return window_; }
  /// Takes one event: follows moves and resizes, and switches full screen on F11 and Alt+Enter.
  /// True when the event was the window's own and the game must not see it.
  bool Handle(const SDL_Event& event);
  /// Switches between full screen (on the window's display, at its resolution) and the window.
  void ToggleFullscreen();
  /// Whether the window is full screen.
  bool fullscreen() const;
  /// Where and how the window is now, with the windowed rectangle it returns to.
  WindowGeometry Geometry() const;
  /// Stores the geometry in the settings, when the window was opened to remember it.
  void Remember() const;
  /// Sets the minimum size and the icon again: SDL makes a new native window when a renderer
  /// needs another kind (a GL one, tried and given up), and that one has neither.
  void ApplyLooks();

 private:
  AppWindow() = default;
  void TrackWindowedRect();
  SDL_Window* window_ = nullptr;
  WindowRect windowed_{};
  glm::ivec2 minimum_{0, 0};
  std::string iconAsset_;
  bool remember_ = true;
};

}  // namespace hush
