/*
 * Stores the window's geometry in Settings and computes rectangles that fit a display's usable
 * area. Load checks only that the numbers are plausible; OnDisplays then fits such a rectangle to
 * the displays present and turns to FirstWindow when it touches none of them. Both placements take
 * their limits from TitleRoom and MinimumSize, so they agree on the title bar's space.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace hush {
namespace {
constexpr const char* kKeyX = "WindowX";
constexpr const char* kKeyY = "WindowY";
constexpr const char* kKeyWidth = "WindowWidth";
constexpr const char* kKeyHeight = "WindowHeight";
constexpr const char* kKeyFullscreen = "WindowFullscreen";
constexpr const char* kKeyMaximized = "WindowMaximized";
// Desktops are never this large; a value past it is a damaged file.
constexpr int kMaxCoordinate = 1 << 16;
// Also keeps Overlap within an int: a stored size of at most 16384 a side gives an area of at most
// 268435456.
constexpr int kMaxSize = 16384;

// Both extents must be positive: rectangles apart on both axes have two negative ones, whose
// product would look like an overlap. Touching edges give 0.
int Overlap(const WindowRect& a, const WindowRect& b) {
  int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Height kept for the title bar on a usable area (less on a tiny one).
int TitleRoom(const WindowRect& usable) { return std::min(WindowPlacement::kTitleBarRoom, usable.h / 4); }

// The fallback lo - 1 is itself out of range, so it can never pass as a stored value. On failure
// out is left untouched; a missing key fails without a warning.
bool ReadInt(const char* key, int lo, int hi, int& out) {
  if (!Settings::HasKey(key)) return false;
  int v = Settings::GetInt(key, lo - 1);
  if (v < lo || v > hi) {
    Log::Warning(std::string("settings.json: ") + key + ": expected " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", got " + std::to_string(v) + "; the window opens at its first size");
    return false;
  }
  out = v;
  return true;
}
}  // namespace

std::optional<WindowGeometry> WindowPlacement::Load() {
  if (!Settings::HasKey(kKeyWidth) && !Settings::HasKey(kKeyHeight)) return std::nullopt;
  WindowGeometry g;
  // Reading stops at the first failure, so there is at most one warning and no partly filled
  // rectangle is returned.
  if (!ReadInt(kKeyX, -kMaxCoordinate, kMaxCoordinate, g.rect.x) ||
      !ReadInt(kKeyY, -kMaxCoordinate, kMaxCoordinate, g.rect.y) || !ReadInt(kKeyWidth, 1, kMaxSize, g.rect.w) ||
      !ReadInt(kKeyHeight, 1, kMaxSize, g.rect.h)) {
    return std::nullopt;
  }
  g.fullscreen = Settings::GetInt(kKeyFullscreen, 0) != 0;
  g.maximized = Settings::GetInt(kKeyMaximized, 0) != 0;
  return g;
}

void WindowPlacement::Save(const WindowGeometry& g) {
  Settings::SetInt(kKeyX, g.rect.x);
  Settings::SetInt(kKeyY, g.rect.y);
  Settings::SetInt(kKeyWidth, g.rect.w);
  Settings::SetInt(kKeyHeight, g.rect.h);
  Settings::SetInt(kKeyFullscreen, g.fullscreen ? 1 : 0);
  Settings::SetInt(kKeyMaximized, g.maximized ? 1 : 0);
}

// A usable area of 1920 x 1040 gives 640 x 360; one of 600 x 300 gives 600 x 260, after 40 points
// for the title bar.
glm::ivec2 WindowPlacement::MinimumSize(const WindowRect& usable) {
  int drawableHeight = std::max(1, usable.h - TitleRoom(usable));
  return {std::clamp(usable.w, 1, kMinWidth), std::clamp(drawableHeight, 1, kMinHeight)};
}

WindowRect WindowPlacement::FirstWindow(glm::ivec2 preferred, const WindowRect& usable) {
  const int room = TitleRoom(usable);
  const int maxW = std::max(1, usable.w), maxH = std::max(1, usable.h - room);
  float w = static_cast<float>(std::max(1, preferred.x)), h = static_cast<float>(std::max(1, preferred.y));
  // For 1920 x 1080 on a usable 1920 x 1040 at the origin, the height limit is 1000 and the scale
  // min(0.9, 900 / 1080), giving 1600 x 900 at (160, 50). A smaller preferred size is not
  // enlarged.
  float scale = std::min(maxW * kFirstWindowShare / w, maxH * kFirstWindowShare / h);
  if (scale < 1.0f) {
    w *= scale;
    h *= scale;
  }
  glm::ivec2 minimum = MinimumSize(usable);
  WindowRect r;
  r.w = std::clamp(static_cast<int>(std::lround(w)), minimum.x, maxW);
  r.h = std::clamp(static_cast<int>(std::lround(h)), minimum.y, maxH);
  r.x = usable.x + (usable.w - r.w) / 2;
  r.y = usable.y + (usable.h - room - r.h) / 2;
  return r;
}

WindowRect WindowPlacement::OnDisplays(const WindowRect& stored, std::span<const WindowRect> usable) {
  if (usable.empty()) return stored;
  const WindowRect* home = nullptr;
  int best = 0;
  for (const WindowRect& u : usable) {
    // The strict comparison keeps the earlier display on a tie.
    if (int o = Overlap(stored, u); o > best) {
      best = o;
      home = &u;
    }
  }
  if (!home) return FirstWindow({stored.w, stored.h}, usable.front());
  const WindowRect& u = *home;
  const int room = TitleRoom(u);
  glm::ivec2 minimum = MinimumSize(u);
  WindowRect r = stored;
  // Size is settled before position, whose bounds depend on it: 2560 x 1440 at (100, 100) on that
  // same area becomes 1920 x 1000 at (0, 0).
  r.w = std::clamp(r.w, minimum.x, std::max(minimum.x, u.w));
  r.h = std::clamp(r.h, minimum.y, std::max(minimum.y, u.h - room));
  r.x = std::clamp(r.x, u.x, u.x + u.w - r.w);
  r.y = std::clamp(r.y, u.y, u.y + u.h - room - r.h);
  return r;
}

}  // namespace hush
