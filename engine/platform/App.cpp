#include "engine/platform/App.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/FrameStatsOverlay.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/WindowVisibility.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowRenderer.h"

namespace hush {
namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr long kHeadlessDefaultFrames = 600;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kMaxWindowFrameSeconds = 0.25f;
// Extra frames after an input script's last event, so its effects can play out.
constexpr long kScriptTailFrames = 30;
#ifndef __EMSCRIPTEN__
// While nobody can see the window, the game steps this often (waking early for any event):
// enough for sound and timers, close to nothing for the processor.
constexpr int kUnseenStepMilliseconds = 100;
#endif
bool gQuitRequested = false;
int gExitCode = 0;
constexpr const char* kDesktopAdvice =
    "the game needs a desktop session (X11 or Wayland); --headless runs it without one, for tests and scripts";

bool LoadScript(const AppOptions& o, InputScript& script, Engine& engine) {
  script.SetPauseHandler([&engine](bool paused) { engine.NotifyApplicationPause(paused); });
  if (o.inputScriptPath.empty()) return true;
  return script.Load(o.inputScriptPath);
}

// The recording of a run, when one is asked for; the game's pauses are written down with it.
class RunRecording {
 public:
  RunRecording(const AppOptions& o, Engine& engine) : engine_(engine) {
    if (o.recordPath.empty()) return;
    opened_ = recorder_.Open(o.recordPath, o.recordHeader);
    if (opened_) pauses_ = engine.onApplicationPause.Subscribe([this](bool paused) { recorder_.Pause(paused); });
  }
  ~RunRecording() {
    if (opened_) engine_.onApplicationPause.Unsubscribe(pauses_);
  }
  bool Failed(const AppOptions& o) const { return !o.recordPath.empty() && !opened_; }
  InputRecorder& recorder() { return recorder_; }
  bool Close() { return recorder_.Close(); }

 private:
  Engine& engine_;
  InputRecorder recorder_;
  bool opened_ = false;
  int pauses_ = 0;
};

glm::ivec2 ScreenPixels() { return {Screen::width, Screen::height}; }

int RunHeadless(Engine& engine, const AppOptions& o) {
  InputScript script;
  if (!LoadScript(o, script, engine)) return 2;
  RunRecording recording(o, engine);
  if (recording.Failed(o)) return 1;
  if (o.onStart) o.onStart();
  long frames = o.frames;
  if (frames < 0 && o.finished) {
    frames = std::numeric_limits<long>::max();
  } else if (frames < 0) {
    frames = kHeadlessDefaultFrames;
    if (script.GivesFrameTimes()) {
      // A recording runs exactly as long as it was played.
      frames = static_cast<long>(script.LastFrame(1.0f / kHeadlessFrameSeconds)) + 1;
    } else if (script.EventCount() > 0) {
      frames = std::max<long>(frames, script.LastFrame(1.0f / kHeadlessFrameSeconds) + kScriptTailFrames);
    }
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
    recording.recorder().BeginFrame(f);
    script.Feed(f, static_cast<double>(f) * kHeadlessFrameSeconds,
                glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    float dt = script.FrameSeconds(kHeadlessFrameSeconds);
    recording.recorder().EndInput(dt, ScreenPixels());
    engine.Step(dt);
    recording.recorder().EndFrame();
    if (gQuitRequested || (o.finished && o.finished())) {
      // The frame that ended the run is the one a screenshot shows.
      if (device && f != frames - 1) {
        rs.SetDrawingEnabled(true);
        rs.RenderFrame();
      }
      break;
    }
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
  if (!recording.Close() && rc == 0) rc = 1;
  engine.NotifyApplicationQuit();
  return rc;
}

// Why no display can be used, found before SDL probes for one (its probing of a missing
// display has the display libraries print lines of their own); "" when one may be there. A
// video driver asked for by name is always tried.
std::string NoDisplayReason() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return "";
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
  if (!hasX11 && !hasWayland) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  // Only the kind of display the session has is tried.
  if (!hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (!hasX11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  return "";
}

int NoDisplay(const std::string& why) {
  std::fprintf(stderr, "hushrooms: no display available (%s): %s\n", why.c_str(), kDesktopAdvice);
  return 1;
}

void UpdateSizes(SDL_Window* window, RenderDevice& device, PlatformEvents& events) {
  int wp = 0, hp = 0;
  SDL_GetWindowSize(window, &wp, &hp);
  glm::ivec2 px = device.OutputSize();
  events.SetSizes(glm::vec2(wp, hp), glm::vec2(px));
  Screen::width = px.x;
  Screen::height = px.y;
}

#ifndef __EMSCRIPTEN__
// (A page's frames are paced by the browser.)
double Seconds(Uint64 from, Uint64 to) { return static_cast<double>(to - from) / SDL_GetPerformanceFrequency(); }
#endif

bool IsOverlayKey(const SDL_Event& e) {
  return (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_F3;
}

// What the frames of an open window share.
struct WindowLoop {
  WindowLoop(Engine& engine, const AppOptions& o, AppWindow& window, WindowRenderer& renderer, InputScript& script,
             InputRecorder& recorder)
      : engine(engine),
        o(o),
        window(window),
        renderer(renderer),
        script(script),
        recorder(recorder),
        visibility(window.sdl()) {}
  Engine& engine;
  const AppOptions& o;
  AppWindow& window;
  WindowRenderer& renderer;
  InputScript& script;
  InputRecorder& recorder;
  std::unique_ptr<PlatformEvents> events = std::make_unique<PlatformEvents>();
  WindowVisibility visibility;
  FrameStatsOverlay overlay;
  long frame = 0;
  double elapsed = 0.0;
  // Whether the last frame could be seen (was drawn).
  bool seen = true;
};

void StartLoop(WindowLoop& loop) {
  PlatformEvents::InstallBackgroundSaveFilter();
  UpdateSizes(loop.window.sdl(), *loop.renderer.device(), *loop.events);
  RenderSystem::Get().SetDevice(loop.renderer.device());
}

// One frame of the window: its events, the input script, the engine's step and the drawing.
// False when the run ends there (a quit, a lost renderer, a finished automatic player).
bool RunFrame(WindowLoop& loop, float dt) {
  PlatformEvents& events = *loop.events;
  RenderSystem& rs = RenderSystem::Get();
  Input::BeginFrame();
  loop.recorder.BeginFrame(loop.frame);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    loop.visibility.Handle(e);
    if (loop.window.Handle(e)) continue;
    if (IsOverlayKey(e)) {
      if (e.type == SDL_KEYDOWN && !e.key.repeat) loop.overlay.SetShown(!loop.overlay.shown());
      continue;
    }
    events.Handle(e, loop.engine);
  }
  if (events.QuitRequested() || gQuitRequested) return false;
  if (events.TakeResized()) UpdateSizes(loop.window.sdl(), *loop.renderer.device(), events);
  loop.script.Feed(loop.frame, loop.elapsed,
                   glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
  // Minimised, hidden, covered or (on a phone) in the background: the engine still steps
  // (paused objects were told on focus loss), but nothing is drawn.
  loop.seen = loop.visibility.Visible() && !events.InBackground();
  if (loop.visibility.TakeExposed()) rs.RequestRedraw();
  rs.SetDrawingEnabled(loop.seen);
  // A replayed recording steps its frames as long as they were when it was made.
  float stepSeconds = loop.script.FrameSeconds(dt);
  loop.recorder.EndInput(stepSeconds, ScreenPixels());
  loop.engine.Step(stepSeconds);
  loop.recorder.EndFrame();
  if (loop.renderer.CheckHealth()) {
    if (!loop.renderer.device()) return false;
    loop.window.ApplyLooks();
    rs.SetDevice(loop.renderer.device());
    UpdateSizes(loop.window.sdl(), *loop.renderer.device(), events);
    rs.RequestRedraw();
  }
  return !(loop.o.finished && loop.o.finished());
}

int FinishLoop(WindowLoop& loop) {
  RenderSystem& rs = RenderSystem::Get();
  int rc = 0;
  if (!loop.o.screenshotPath.empty() && !rs.SaveScreenshot(loop.o.screenshotPath)) rc = 1;
  loop.window.Remember();
  loop.engine.NotifyApplicationQuit();
  rs.SetDevice(nullptr);
  rs.SetSkipUnchangedFrames(false);
  SDL_SetEventFilter(nullptr, nullptr);
  return rc;
}

#ifdef __EMSCRIPTEN__
// The browser calls this for each frame (paced to the display, and not at all while the tab is
// hidden); the step is the time since the last call.
void BrowserFrame(void* arg) {
  auto* loop = static_cast<WindowLoop*>(arg);
  static double last = emscripten_get_now();
  double now = emscripten_get_now();
  float dt = static_cast<float>(std::min<double>((now - last) / 1000.0, kMaxWindowFrameSeconds));
  last = now;
  if (dt <= 0.0f) dt = 1.0f / AppOptions::kDefaultFrameCap;
  bool more = RunFrame(*loop, dt) && (loop->o.frames < 0 || loop->frame + 1 < loop->o.frames);
  loop->elapsed += dt;
  ++loop->frame;
  if (!more) {
    emscripten_cancel_main_loop();
    FinishLoop(*loop);
  }
}

// The page owns the frame loop, so this never returns: emscripten leaves main's stack as it
// is, and what main and RunWindow made stays alive for the frames.
int Loop(Engine& engine, const AppOptions& o, AppWindow& window, WindowRenderer& renderer, InputScript& script,
         InputRecorder& recorder) {
  auto* loop = new WindowLoop(engine, o, window, renderer, script, recorder);
  StartLoop(*loop);
  RenderSystem::Get().SetSkipUnchangedFrames(true);
  emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 1);
  return 0;
}
#else
// The loop of a window that is open and drawn into.
int Loop(Engine& engine, const AppOptions& o, AppWindow& window, WindowRenderer& renderer, InputScript& script,
         InputRecorder& recorder) {
  WindowLoop loop(engine, o, window, renderer, script, recorder);
  StartLoop(loop);
  RenderSystem& rs = RenderSystem::Get();

  const int cap = o.EffectiveFrameCap();
  const double periodSeconds = cap > 0 ? 1.0 / cap : 0.0;
  // A paced window keeps its last frame on screen when nothing changed; an uncapped one
  // draws every frame, so what it measures is the real cost.
  rs.SetSkipUnchangedFrames(cap > 0);
  Uint64 last = SDL_GetPerformanceCounter();
  // Frames are paced against deadlines one period apart, not by sleeping "the rest of this
  // frame": a sleep that overran (a busy machine wakes us late) is made up by the next one, so
  // the rate holds at the cap on average.
  double deadline = Seconds(0, last) + periodSeconds;
  float dt = 1.0f / static_cast<float>(cap > 0 ? cap : AppOptions::kDefaultFrameCap);
  for (; o.frames < 0 || loop.frame < o.frames; ++loop.frame) {
    if (!RunFrame(loop, dt)) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double busySeconds = Seconds(last, now);
    if (!loop.seen) {
      SDL_WaitEventTimeout(nullptr, kUnseenStepMilliseconds);
      deadline = Seconds(0, SDL_GetPerformanceCounter()) + periodSeconds;
    } else if (periodSeconds > 0.0) {
      double wait = deadline - Seconds(0, now);
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
      // Never more than one frame to catch up: after a long hitch the pace simply restarts.
      deadline = std::max(deadline + periodSeconds, Seconds(0, SDL_GetPerformanceCounter()));
    }
    now = SDL_GetPerformanceCounter();
    double frameSeconds = Seconds(last, now);
    loop.overlay.AddFrame(frameSeconds, busySeconds);
    last = now;
    dt = static_cast<float>(std::min<double>(frameSeconds, kMaxWindowFrameSeconds));
    loop.elapsed += dt;
  }
  return FinishLoop(loop);
}
#endif

int RunWindow(Engine& engine, const AppOptions& o) {
  InputScript script;
  if (!LoadScript(o, script, engine)) return 2;
  if (std::string why = NoDisplayReason(); !why.empty()) return NoDisplay(why);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NoDisplay(SDL_GetError());
  // Without a display SDL falls back to an invisible window; nobody would see it, so say so,
  // unless that driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return NoDisplay(std::string("only SDL's ") + driver + " video driver");
  }
  int rc = 1;
  std::string error;
  if (std::unique_ptr<AppWindow> window = AppWindow::Open(o, error)) {
    WindowRenderer renderer(window->sdl(), WindowRenderer::StandardCandidates(o.vsync));
    if (renderer.Open()) {
      // Art decodes while the window shows the first frames, not when it first appears.
      Texture::DecodeAhead(true);
      window->ApplyLooks();
      if (o.onStart) o.onStart();
      // Game controllers are welcome but optional: without the subsystem the game plays by
      // touch, mouse and keys.
      bool controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
      if (!controllers) Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
      // The loop's platform events close the controllers they opened before it returns, while
      // their subsystem is still up.
      RunRecording recording(o, engine);
      if (recording.Failed(o)) {
        rc = 1;
      } else {
        rc = Loop(engine, o, *window, renderer, script, recording.recorder());
        if (!recording.Close() && rc == 0) rc = 1;
      }
      Texture::DecodeAhead(false);
      if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    } else {
      std::fprintf(stderr, "hushrooms: cannot draw into the window; --headless runs without one\n");
    }
  } else {
    std::fprintf(stderr, "hushrooms: cannot open a window (%s); %s\n", error.c_str(), kDesktopAdvice);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return rc;
}
}  // namespace

void App::RequestQuit() { gQuitRequested = true; }

void App::RequestExit(int code) {
  gQuitRequested = true;
  gExitCode = std::max(gExitCode, code);
}

bool App::QuitRequested() { return gQuitRequested; }

int App::Run(Engine& engine, const AppOptions& options) {
  gQuitRequested = false;
  gExitCode = 0;
  PlatformLog::Install();
  int rc = options.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
  return std::max(rc, gExitCode);
}

}  // namespace hush
