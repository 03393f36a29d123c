#include "engine/platform/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace hush {
namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr long kHeadlessDefaultFrames = 600;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kMaxWindowFrameSeconds = 0.25f;
// Extra frames after an input script's last event, so its effects can play out.
constexpr long kScriptTailFrames = 30;

bool LoadScript(const AppOptions& o, InputScript& script) {
  if (o.inputScriptPath.empty()) return true;
  return script.Load(o.inputScriptPath);
}

int RunHeadless(Engine& engine, const AppOptions& o) {
  InputScript script;
  if (!LoadScript(o, script)) return 2;
  long frames = o.frames;
  if (frames < 0) {
    frames = kHeadlessDefaultFrames;
    if (script.EventCount() > 0) frames = std::max<long>(frames, script.LastFrame(1.0f / kHeadlessFrameSeconds) + kScriptTailFrames);
  }
  Screen::width = o.width;
  Screen::height = o.height;
  std::unique_ptr<RenderDevice> device;
  RenderSystem& rs = RenderSystem::Get();
  if (!o.screenshotPath.empty()) {
    device = RenderDevice::CreateSoftware(o.width, o.height);
    if (!device) return 1;
    rs.SetDevice(device.get());
  }
  for (long f = 0; f < frames; ++f) {
    // Only the frame the screenshot shows is drawn; visibility tests run every frame anyway.
    rs.SetDrawingEnabled(f == frames - 1);
    Input::BeginFrame();
    script.Feed(f, static_cast<double>(f) * kHeadlessFrameSeconds,
                glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    engine.Step(kHeadlessFrameSeconds);
  }
  int rc = 0;
  if (device) {
    if (frames == 0) {
      rs.SetDrawingEnabled(true);
      rs.RenderFrame();
    }
    if (!rs.SaveScreenshot(o.screenshotPath)) rc = 1;
  }
  rs.SetDevice(nullptr);
  rs.SetDrawingEnabled(true);
  engine.NotifyApplicationQuit();
  return rc;
}

void UpdateSizes(SDL_Window* window, RenderDevice& device, PlatformEvents& events) {
  int wp = 0, hp = 0;
  SDL_GetWindowSize(window, &wp, &hp);
  glm::ivec2 px = device.OutputSize();
  events.SetSizes(glm::vec2(wp, hp), glm::vec2(px));
  Screen::width = px.x;
  Screen::height = px.y;
}

int RunWindow(Engine& engine, const AppOptions& o) {
  InputScript script;
  if (!LoadScript(o, script)) return 2;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "hushrooms: no display available (%s); run with --headless\n", SDL_GetError());
    return 1;
  }
  // Without a display SDL falls back to an invisible window; nobody would see it, so say so,
  // unless that driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    std::fprintf(stderr, "hushrooms: no display available; run with --headless\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "hushrooms: cannot open a window (%s); run with --headless\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateForWindow(window, o.vsync);
  if (!device) {
    std::fprintf(stderr, "hushrooms: cannot draw into the window; run with --headless\n");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  // Game controllers are welcome but optional: without the subsystem the game plays by touch,
  // mouse and keys.
  bool controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllers) Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
  PlatformEvents::InstallBackgroundSaveFilter();
  auto eventsOwner = std::make_unique<PlatformEvents>();
  PlatformEvents& events = *eventsOwner;
  UpdateSizes(window, *device, events);
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDevice(device.get());

  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double elapsed = 0.0;
  float dt = 1.0f / static_cast<float>(std::max(1, o.frameCap));
  const double minFrameSeconds = o.frameCap > 0 ? 1.0 / o.frameCap : 0.0;
  for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) events.Handle(e, engine);
    if (events.QuitRequested()) break;
    if (events.TakeResized()) UpdateSizes(window, *device, events);
    script.Feed(f, elapsed, glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    // In the background a phone may kill an app that draws; the engine still steps (paused
    // objects were told), but nothing reaches the screen.
    rs.SetDrawingEnabled(!events.InBackground());
    engine.Step(dt);
    if (events.InBackground()) SDL_Delay(50);

    Uint64 now = SDL_GetPerformanceCounter();
    double frameSeconds = static_cast<double>(now - last) / freq;
    if (frameSeconds < minFrameSeconds) {
      SDL_Delay(static_cast<Uint32>((minFrameSeconds - frameSeconds) * 1000.0));
      now = SDL_GetPerformanceCounter();
      frameSeconds = static_cast<double>(now - last) / freq;
    }
    last = now;
    dt = static_cast<float>(std::min<double>(frameSeconds, kMaxWindowFrameSeconds));
    elapsed += dt;
  }
  int rc = 0;
  if (!o.screenshotPath.empty() && !rs.SaveScreenshot(o.screenshotPath)) rc = 1;
  engine.NotifyApplicationQuit();
  rs.SetDevice(nullptr);
  device.reset();
  SDL_SetEventFilter(nullptr, nullptr);
  eventsOwner.reset();  // closes the controllers while their subsystem is still up
  if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return rc;
}
}  // namespace

int App::Run(Engine& engine, const AppOptions& options) {
  return options.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
}

}  // namespace hush
