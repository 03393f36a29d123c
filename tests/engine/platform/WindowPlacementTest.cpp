/*
 * Checks the pure geometry of window placement, then its storage. The first two tests pass
 * rectangles in and compare the rectangle that comes out, so they need no window or display. The
 * last one writes a geometry through Save, restarts the harness and reads it back with Load, which
 * answers with an empty optional when nothing usable is stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// The title bar counts as part of the height: with 40 pixels of room on a 1080 high display, a
// window at y = 0 may be at most 1040 high.
bool Inside(const WindowRect& r, const WindowRect& usable) {
  return r.x >= usable.x && r.y >= usable.y && r.x + r.w <= usable.x + usable.w &&
         r.y + WindowPlacement::kTitleBarRoom + r.h <= usable.y + usable.h;
}

TEST(WindowPlacement, FirstWindowFitsTheDisplayKeepsItsShapeAndIsCentred) {
  struct Case {
    const char* what;
    WindowRect usable;
  } cases[] = {
      {"netbook 1024 x 600", {0, 0, 1024, 600}},
      {"panel on top of a 1366 x 768", {0, 32, 1366, 736}},
      {"second monitor right of the first", {1920, 0, 2560, 1440}},
      {"portrait 1080 x 1920", {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    WindowRect r = WindowPlacement::FirstWindow({1280, 720}, c.usable);
    EXPECT_TRUE(Inside(r, c.usable)) << c.what;
    EXPECT_NEAR(static_cast<float>(r.w) / r.h, 16.0f / 9.0f, 0.01f) << c.what;
    EXPECT_LE(r.w, 1280) << c.what;  // never larger than asked
    // The gaps left and right must match. One pixel of slack covers an odd remainder, which cannot
    // be split evenly.
    EXPECT_NEAR(r.x - c.usable.x, c.usable.x + c.usable.w - (r.x + r.w), 1) << c.what;
    EXPECT_GE(r.w, WindowPlacement::kMinWidth) << c.what;
  }
  // Room to spare: the size asked for, as asked.
  WindowRect big = WindowPlacement::FirstWindow({1280, 720}, {0, 0, 2560, 1440});
  EXPECT_EQ(big.w, 1280);
  EXPECT_EQ(big.h, 720);
}

TEST(WindowPlacement, StoredWindowComesBackOntoTodaysDisplays) {
  const std::vector<WindowRect> one = {{0, 0, 1920, 1080}};
  const std::vector<WindowRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowRect stored;
    const std::vector<WindowRect>* displays;
    WindowRect expected;
  } cases[] = {
      {"where it was", {300, 200, 1000, 562}, &one, {300, 200, 1000, 562}},
      {"on the second monitor", {2000, 100, 900, 506}, &two, {2000, 100, 900, 506}},
      {"hanging off the bottom", {300, 900, 1000, 562}, &one, {300, 1080 - 40 - 562, 1000, 562}},
      {"larger than the display", {-50, -20, 2400, 1400}, &one, {0, 0, 1920, 1040}},
      {"shrunk below the minimum", {100, 100, 200, 100}, &one, {100, 100, 640, 360}},
  };
  // Position and size are corrected separately per axis: 2400 x 1400 becomes 1920 x 1040, which is
  // no longer the stored shape.
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlacement::OnDisplays(c.stored, *c.displays), c.expected) << c.what;
  }
  // Its monitor unplugged: centred on the one that is left, at the size it had.
  WindowRect lost = WindowPlacement::OnDisplays({2000, 100, 900, 506}, one);
  EXPECT_TRUE(Inside(lost, one.front()));
  EXPECT_EQ(lost.w, 900);
  EXPECT_EQ(lost, WindowPlacement::FirstWindow({900, 506}, one.front()));
}

TEST(WindowPlacement, GeometrySurvivesARestartAndBadValuesAreIgnoredWithOneLine) {
  TestHarness h;
  EXPECT_FALSE(WindowPlacement::Load().has_value());  // a first start
  // A negative x is a real position, on a monitor left of the first, and must not be taken for a
  // missing value.
  WindowGeometry g{.rect = {-1200, 64, 1100, 619}, .fullscreen = true, .maximized = false};
  WindowPlacement::Save(g);
  h.Restart();
  std::optional<WindowGeometry> back = WindowPlacement::Load();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, g);

  Settings::SetInt("WindowWidth", -5);
  // Cleared so that the count below covers this Load alone. One bad value is enough to reject the
  // whole geometry, though the other values are still good.
  h.log().Clear();
  EXPECT_FALSE(WindowPlacement::Load().has_value());
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "WindowWidth"));
}

}  // namespace
}  // namespace hush
