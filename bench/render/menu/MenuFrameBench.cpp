// Menu frame benchmark: the main menu as a player sees it after start-up (the menu scene's
// backdrop, the root's UI canvas with the menu open over it, its counters, mode cards and
// buttons, and the closed panels waiting off screen), drawn by the software back-end at
// 1280 x 720.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Root.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/RootBuilder.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

namespace {
using namespace hush;

constexpr int kWidth = 1280, kHeight = 720;
// Long enough for the menu's slide-in (1 s) to end before timing starts.
constexpr int kWarmupFrames = 90;
constexpr int kTimedFrames = 300;
constexpr int kRuns = 5;
constexpr float kFrameSeconds = 1.0f / 60.0f;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main() {
  Log::SetConsoleLevel(LogLevel::Warning);
  Engine engine;
  Random::InitState(7);
  Screen::width = kWidth;
  Screen::height = kHeight;
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateSoftware(kWidth, kHeight);
  if (!device) return 1;
  RenderSystem::Get().SetDevice(device.get());
  RootBuilder::BuildRoot();
  MenuBuilder::BuildMenuBackdrop();
  for (int f = 0; f < kWarmupFrames; ++f) {
    Input::BeginFrame();
    engine.Step(kFrameSeconds);
  }
  if (!Root::UIManager() || !Root::UIManager()->IsMenuOpen()) {
    std::fprintf(stderr, "the main menu did not open\n");
    return 1;
  }
  std::vector<double> runMedians;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<double> ms;
    for (int f = 0; f < kTimedFrames / kRuns; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      Input::BeginFrame();
      engine.Step(kFrameSeconds);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    runMedians.push_back(Median(ms));
  }
  size_t items = RenderSystem::Get().lastFrame().items().size();
  std::printf("menu frame: %zu draw items, run medians", items);
  for (double m : runMedians) std::printf(" %.3f", m);
  std::printf(" ms\n");
  std::printf("figure render_frame_menu_sw_720p_ms %.3f ms goal <= 8\n", Median(runMedians));
  RenderSystem::Get().SetDevice(nullptr);
  return 0;
}
