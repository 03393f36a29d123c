#pragma once
#include <cstdint>

union SDL_Event;
struct SDL_Window;

namespace hush {

/// Whether anyone can see the window: not when it is minimised, hidden, or fully covered by
/// other windows (told by the X server where the window manager does not composite; elsewhere
/// a covered window counts as visible). Nothing is drawn while it is not visible. When it
/// comes back, or part of it was uncovered, its contents must be drawn again.
class WindowVisibility {
 public:
  /// Follows a window; asks the display to report when it is covered and uncovered.
  explicit WindowVisibility(SDL_Window* window);
  /// Takes one event.
  void Handle(const SDL_Event& event);
  /// Whether the window can be seen.
  bool Visible() const { return !minimized_ && !hidden_ && !covered_; }
  /// Whether the window's contents need drawing again (clears the flag).
  bool TakeExposed();

  /// Whether the display reports covering (false: covered windows count as visible).
  bool TracksCovering() const { return tracksCovering_; }

 private:
  uint32_t windowId_ = 0;
  [[maybe_unused]] unsigned long nativeWindow_ = 0;  // used only with X11
  bool tracksCovering_ = false;
  bool minimized_ = false;
  bool hidden_ = false;
  bool covered_ = false;
  bool exposed_ = true;
};

}  // namespace hush
