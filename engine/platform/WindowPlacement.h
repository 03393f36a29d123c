#pragma once
#include <optional>
#include <span>

#include <glm/vec2.hpp>

namespace hush {

/// A window's rectangle on the desktop, in window points: the top-left corner of the window
/// with its frame (where a window manager puts a new window asked for at that point), and the
/// size of its drawable area (below the frame's title bar).
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

/// Where and how the window was when the game last closed, as the stored settings keep it.
struct WindowGeometry {
  /// The windowed rectangle (kept while full screen or maximised, to return to).
  WindowRect rect;
  bool fullscreen = false;
  bool maximized = false;
  bool operator==(const WindowGeometry&) const = default;
};

/// Where the window opens: the first time fitted to the display's usable area (keeping the
/// game's 16:9) and centred with its title bar in reach, later where the player left it, as
/// long as that is still on a display (a monitor unplugged since, a smaller screen).
class WindowPlacement {
 public:
  /// Smallest window the game allows: its UI stays legible and every button reachable.
  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 360;
  /// Most of the usable area a first window takes, so it reads as a window, not a mistake.
  static constexpr float kFirstWindowShare = 0.9f;
  /// Room kept above the drawable area for a window manager's title bar (points).
  static constexpr int kTitleBarRoom = 40;

  /// The stored geometry; absent when nothing (or nothing usable) is stored. A stored value
  /// out of range gives one warning line naming the key, and the first-window placement.
  static std::optional<WindowGeometry> Load();
  /// Stores the geometry (saved with the settings).
  static void Save(const WindowGeometry& geometry);

  /// The first window: the preferred size, scaled down keeping its shape to fit the usable
  /// area with room for a title bar, centred in it.
  static WindowRect FirstWindow(glm::ivec2 preferred, const WindowRect& usable);
  /// A stored rectangle on today's displays (their usable areas, the first is the primary):
  /// it stays on the display it mostly lies on, made to fit inside its usable area with its
  /// title bar in reach; on no display at all, it opens centred on the primary one.
  static WindowRect OnDisplays(const WindowRect& stored, std::span<const WindowRect> usable);
  /// The minimum size for a display's usable area (smaller only on tiny displays).
  static glm::ivec2 MinimumSize(const WindowRect& usable);
};

}  // namespace hush
