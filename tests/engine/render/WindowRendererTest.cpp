/*
 * Tests how a renderer for a window is picked from an ordered list of candidates, and that the
 * software path shows exactly the pixels a screenshot holds. Open goes down the list until a
 * candidate both creates a device and shows a frame without a display error; CheckHealth later
 * moves on if an error turns up while running. Most tests use fakes and inject errors through
 * DisplayErrorTrap, so the fallback order can be checked without a real window. The log is part of
 * the contract: one line per choice, with the reasons for those passed over.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayErrorTrap.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StreamingRenderDevice.h"
#include "engine/render/WindowRenderer.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/render/FakeRenderDevice.h"

namespace hush {
namespace {

// A window on SDL's dummy video driver (CTest selects it): real SDL windows and renderers, no
// display. Odd sizes, so a row pitch mistake shows.
struct Window {
  SDL_Window* window = nullptr;
  Window(int w, int h) {
    // SDL counts these calls per subsystem, so each one is paired with the quit in the destructor.
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, w, h, 0);
    EXPECT_NE(window, nullptr) << SDL_GetError();
  }
  ~Window() {
    // The window has to go before the video subsystem it belongs to is shut down.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

WindowRendererCandidate Failing(std::string name, std::string why) {
  // The reason is captured by value because the candidate is called long after this function's
  // arguments are gone.
  return {std::move(name), [why](SDL_Window*, std::string& whyNot) -> std::unique_ptr<RenderDevice> {
            whyNot = why;
            return nullptr;
          }};
}
// Creation always succeeds here. With an error text given, the trouble shows only when a frame is
// presented.
WindowRendererCandidate Fake(std::string name, std::string displayErrorOnPresent = "") {
  return {std::move(name), [displayErrorOnPresent](SDL_Window*, std::string&) -> std::unique_ptr<RenderDevice> {
            return std::make_unique<FakeRenderDevice>(displayErrorOnPresent);
          }};
}

int InfoLinesStarting(const LogCapture& log, const std::string& prefix) {
  int n = 0;
  // rfind with position 0 can match only at the very start, so this tests for a prefix without
  // searching the whole line.
  for (const LogLine& l : log.Lines()) n += l.level == LogLevel::Info && l.text.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

TEST(WindowRenderer, SoftwarePathPutsTheScreenshotPixelsOnTheWindow) {
  constexpr int kW = 161, kH = 91;
  TestHarness h{{.screenWidth = kW, .screenHeight = kH}};
  Window w(kW, kH);
  ASSERT_NE(w.window, nullptr);
  // The only candidate, so the test cannot pass by way of another renderer. Declared after the
  // window, so the renderer is destroyed before the window it draws on.
  WindowRenderer renderer(w.window, {WindowRenderer::SoftwareCandidate()});
  ASSERT_TRUE(renderer.Open());
  auto* device = dynamic_cast<StreamingRenderDevice*>(renderer.device());
  ASSERT_NE(device, nullptr);
  RenderSystem::Get().SetDevice(device);

  GameObject* cam = GameObject::Create("Cam");
  cam->AddComponent<Camera>()->backgroundColor = Color::FromHex(0x203040);
  // Colours with distinct red and blue, a rotated sprite and a half-transparent one: what a
  // swapped channel, a wrong pitch or a blended copy would change.
  const uint32_t colours[] = {0xE0401Aff, 0x1A40E0ff, 0x80C020ff};
  // Each sprite is 2 / 0.6 = 3.3 units wide but they stand only about 3 apart, so they overlap and
  // the half-transparent last one blends with its neighbour as well as with the background.
  for (int i = 0; i < 3; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform().localPosition = {-3.0f + 3.0f * i, 0.5f * i, 0.0f};
    go->transform().SetEulerAngles({0.0f, 0.0f, 30.0f * i});
    auto* sr = go->AddComponent<SpriteRenderer>(Sprite{.texture = Texture::Solid(2, 2, colours[i]), .pixelsPerUnit = 0.6f});
    sr->color = Color{1.0f, 1.0f, 1.0f, i == 2 ? 0.5f : 1.0f};
    sr->sortingOrder = i;
  }
  h.Step(2);

  Image shown;
  ASSERT_TRUE(device->ReadWindowPixels(shown));
  std::string shot = (std::filesystem::temp_directory_path() / ("hush-window-" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(RenderSystem::Get().SaveScreenshot(shot));
  Image screenshot;
  ASSERT_TRUE(Image::LoadFile(shot, screenshot));
  std::filesystem::remove(shot);

  // The screenshot path of a headless run: the software back-end drawing the same frame.
  SoftwareRenderDevice headless(kW, kH);
  RenderSystem::Get().SetDevice(&headless);
  // Draws without a step, so the scene is exactly the one the window showed.
  RenderSystem::Get().RenderFrame();
  Image reference;
  ASSERT_TRUE(headless.ReadPixels(reference));
  // The headless device is a local, and the render system must not keep a pointer to it.
  RenderSystem::Get().SetDevice(nullptr);

  ASSERT_EQ(shown.width, kW);
  ASSERT_EQ(shown.height, kH);
  int differing = 0;
  for (int y = 0; y < kH; ++y) {
    // Counted instead of checked one by one: a wrong pitch would otherwise print thousands of
    // failures for the 161 x 91 pixels.
    for (int x = 0; x < kW; ++x) differing += shown.At(x, y) != reference.At(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(screenshot.pixels, reference.pixels);
  // Two empty frames would match as well, so the centre must differ from the corner.
  EXPECT_NE(reference.At(kW / 2, kH / 2), reference.At(0, 0));  // the sprites are there
}

TEST(WindowRenderer, WithoutAGraphicsCardTheSoftwarePathIsChosenAndNamed) {
  TestHarness h;
  Window w(320, 180);
  ASSERT_NE(w.window, nullptr);
  WindowRenderer renderer(w.window, WindowRenderer::StandardCandidates(true));
  ASSERT_TRUE(renderer.Open());
  EXPECT_EQ(renderer.chosenName(), "software");
  EXPECT_TRUE(renderer.device()->IsSoftware());
  EXPECT_EQ(renderer.device()->OutputSize(), glm::ivec2(320, 180));
  EXPECT_EQ(InfoLinesStarting(h.log(), "Renderer: "), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "passed over accelerated"));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

TEST(WindowRenderer, FailedCreationAndDisplayErrorsOnTheFirstFrameFallThrough) {
  TestHarness h;
  // The fakes never touch the window, so null will do. The first candidate fails at creation, the
  // second only when it shows its first frame, so Open has to present once before it settles on a
  // device.
  WindowRenderer renderer(nullptr, {Failing("gpu", "no GL context"), Fake("gpu2", "X error BadValue"), Fake("last")});
  ASSERT_TRUE(renderer.Open());
  EXPECT_EQ(renderer.chosenName(), "last");
  ASSERT_EQ(InfoLinesStarting(h.log(), "Renderer: "), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "gpu: no GL context"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "gpu2: X error BadValue"));
  // The error from gpu2 must have been used up by Open. Left pending, it would be blamed on the
  // renderer chosen after it.
  EXPECT_FALSE(renderer.CheckHealth());  // nothing happened since
}

TEST(WindowRenderer, NothingThatDrawsIsOneErrorLine) {
  TestHarness h;
  WindowRenderer renderer(nullptr, {Failing("gpu", "no GL context"), Failing("software", "no window surface")});
  EXPECT_FALSE(renderer.Open());
  EXPECT_EQ(renderer.device(), nullptr);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "software: no window surface"));
}

TEST(WindowRenderer, ADisplayErrorWhilePlayingSwitchesToTheNextRendererOnce) {
  TestHarness h;
  WindowRenderer renderer(nullptr, {Fake("gpu"), Fake("software")});
  ASSERT_TRUE(renderer.Open());
  ASSERT_EQ(renderer.chosenName(), "gpu");
  DisplayErrorTrap::Inject("X error BadMatch");
  // True means the device was replaced, so a pointer taken from device() earlier must be fetched
  // again.
  EXPECT_TRUE(renderer.CheckHealth());
  EXPECT_EQ(renderer.chosenName(), "software");
  EXPECT_NE(renderer.device(), nullptr);
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 1);
  // One line from Open and one from the switch.
  EXPECT_EQ(InfoLinesStarting(h.log(), "Renderer: "), 2);
  // The last renderer has nowhere to go: it keeps drawing and says so.
  DisplayErrorTrap::Inject("X error BadMatch");
  // False although an error was reported: the result tells whether the renderer changed, not
  // whether all is well.
  EXPECT_FALSE(renderer.CheckHealth());
  EXPECT_EQ(renderer.chosenName(), "software");
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 2);
  EXPECT_FALSE(renderer.CheckHealth());
}

// Looking for LLVM or Mesa alone would not do: the Radeon name contains the first and the Intel
// name the second, and both are real cards. An empty name is not taken for a processor driver.
TEST(WindowRenderer, ProcessorGlDriversAreToldFromGraphicsCards) {
  struct Case {
    const char* glRenderer;
    bool processor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI Software Rasterizer", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowRenderer::IsProcessorGlDriver(c.glRenderer), c.processor) << c.glRenderer;
}

}  // namespace
}  // namespace hush
