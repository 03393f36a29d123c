// Render benchmark: one frame of 500 world sprites and 200 UI elements (100 of them texts) at
// 1280 x 720 through the software back-end (wall and processor time), the same frame through a
// window's software path (our rasteriser into a streaming texture, on an offscreen window), and
// how many texts are rasterised again per frame when nothing changes.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {
using namespace hush;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 500;
constexpr int kImages = 100;
constexpr int kTexts = 100;
constexpr int kWarmupFrames = 20;
constexpr int kTimedFrames = 300;
constexpr int kTextCostBlocks = 6;
constexpr int kTextCostFrames = 50;
constexpr int kDiskPixels = 64;
constexpr float kFrameSeconds = 1.0f / 60.0f;

TextureRef MakeDisk(uint32_t rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiskPixels, kDiskPixels, 32, SDL_PIXELFORMAT_RGBA32);
  float r = kDiskPixels * 0.5f;
  for (int y = 0; y < kDiskPixels; ++y) {
    for (int x = 0; x < kDiskPixels; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = (rgb >> 16) & 0xFF;
      p[1] = (rgb >> 8) & 0xFF;
      p[2] = rgb & 0xFF;
      p[3] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255.0f);
    }
  }
  return Texture::FromSurface(s, "disk");
}

void BuildScene(std::vector<Text*>& texts) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  const uint32_t colours[] = {0x3fae6b, 0x62c6f2, 0x8a5ad8, 0xd9b382, 0xf58cbc, 0xffe14d};
  std::vector<TextureRef> disks;
  for (uint32_t c : colours) disks.push_back(MakeDisk(c));
  TextureRef floor = Texture::Solid(4, 4, 0xe9d3b0ff);
  RectF view = cam->GetComponent<Camera>()->ViewRect();
  for (int i = 0; i < kSprites; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform().localPosition = {Random::Range(view.x, view.xMax()), Random::Range(view.y, view.yMax()), 0.0f};
    // A fifth of the bodies turn (props swinging, effects); the rest stand upright as actors do.
    if (i % 5 == 0) go->transform().SetEulerAngles({0.0f, 0.0f, Random::Range(0.0f, 360.0f)});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite.texture = i % 10 == 0 ? floor : disks[i % disks.size()];
    sr->sprite.pixelsPerUnit = static_cast<float>(sr->sprite.texture->width()) / Random::Range(0.6f, 1.2f);
    sr->sortingOrder = i % 7;
  }

  Canvas* canvas = Canvas::Create({.name = "Canvas"});
  RectTransform* root = canvas->rectTransform();
  TextureRef panel = Texture::Solid(4, 4, 0xffffffff);
  for (int i = 0; i < kImages; ++i) {
    glm::vec2 size{Random::Range(60.0f, 220.0f), Random::Range(40.0f, 120.0f)};
    glm::vec2 at{Random::Range(-860.0f, 860.0f), Random::Range(-480.0f, 480.0f)};
    RectTransform* rt = RectTransform::Create("Image", root, {.anchoredPosition = at, .sizeDelta = size});
    auto* img = rt->gameObject()->AddComponent<UiImage>();
    img->sprite.texture = panel;
    img->color = Color::FromHex(colours[i % 6], 0.85f);
  }
  for (int i = 0; i < kTexts; ++i) {
    glm::vec2 at{Random::Range(-800.0f, 800.0f), Random::Range(-480.0f, 480.0f)};
    RectTransform* rt = RectTransform::Create("Text", root, {.anchoredPosition = at, .sizeDelta = {260.0f, 60.0f}});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 32.0f;
    t->SetText("Label " + std::to_string(i));
    t->color = Color::FromHex(0x2b2235);
    texts.push_back(t);
  }
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Processor time of every thread of the process (the rasteriser draws on two).
double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall-clock frame times in milliseconds; the processor time of all threads goes to cpuMs
// when asked.
std::vector<double> TimeFrames(Engine& engine, int frames, const std::function<void(int)>& beforeFrame,
                               std::vector<double>* cpuMs = nullptr) {
  std::vector<double> ms;
  for (int f = 0; f < frames; ++f) {
    if (beforeFrame) beforeFrame(f);
    auto w0 = std::chrono::steady_clock::now();
    double t0 = ProcessCpuMs();
    Input::BeginFrame();
    engine.Step(kFrameSeconds);
    if (cpuMs) cpuMs->push_back(ProcessCpuMs() - t0);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
  }
  return ms;
}

// The same frames through a window: an offscreen window (no display needed) drawn by the given
// candidate (our rasteriser into its streaming texture, or for comparison SDL's own software
// renderer drawing every item). Negative when the window cannot be made.
double WindowFrameMs(Engine& engine, const WindowRendererCandidate& candidate, double& cpuMs) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("no offscreen window: %s\n", SDL_GetError());
    return -1.0;
  }
  double ms = -1.0;
  if (SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0)) {
    {
      WindowRenderer renderer(window, {candidate});
      if (renderer.Open()) {
        RenderSystem::Get().SetDevice(renderer.device());
        TimeFrames(engine, kWarmupFrames, nullptr);
        std::vector<double> cpu;
        ms = Median(TimeFrames(engine, kTimedFrames, nullptr, &cpu));
        cpuMs = Median(cpu);
        RenderSystem::Get().SetDevice(nullptr);
      }
    }
    SDL_DestroyWindow(window);
  } else {
    std::printf("no offscreen window: %s\n", SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ms;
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
  std::vector<Text*> texts;
  BuildScene(texts);

  TimeFrames(engine, kWarmupFrames, nullptr);
  int64_t rendersBefore = TextCache::Get().renderCount();
  std::vector<double> cpu;
  double frameMs = Median(TimeFrames(engine, kTimedFrames, nullptr, &cpu));
  double rerenders = static_cast<double>(TextCache::Get().renderCount() - rendersBefore) / kTimedFrames;
  size_t items = RenderSystem::Get().lastFrame().items().size();

  // For comparison: the same frame when every text changes every frame (what caching saves).
  double changingMs = Median(TimeFrames(engine, 60, [&](int f) {
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText("Count " + std::to_string(f * 1000 + static_cast<int>(i)));
  }));
  // What the unchanged texts cost per frame: frames with and without them, in alternating
  // blocks so a change in the machine's load hits both alike.
  std::vector<double> with, without;
  for (Text* t : texts) t->SetText("Label again");
  TimeFrames(engine, 2, nullptr);
  for (int block = 0; block < kTextCostBlocks; ++block) {
    for (bool shown : {true, false}) {
      for (Text* t : texts) t->gameObject()->SetActive(shown);
      TimeFrames(engine, 2, nullptr);
      auto ms = TimeFrames(engine, kTextCostFrames, nullptr);
      (shown ? with : without).insert((shown ? with : without).end(), ms.begin(), ms.end());
    }
  }
  double withMs = Median(with), noTextMs = Median(without);
  for (Text* t : texts) t->gameObject()->SetActive(true);
  RenderSystem::Get().SetDevice(nullptr);
  double windowCpuMs = 0.0, sdlCpuMs = 0.0;
  double windowMs = WindowFrameMs(engine, WindowRenderer::SoftwareCandidate(), windowCpuMs);
  WindowRendererCandidate sdlSoftware{"SDL software", [](SDL_Window* w, std::string& whyNot) -> std::unique_ptr<RenderDevice> {
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) whyNot = SDL_GetError();
    return r ? std::make_unique<SdlRenderDevice>(r, "SDL's software renderer") : nullptr;
  }};
  double sdlMs = WindowFrameMs(engine, sdlSoftware, sdlCpuMs);

  double cpuMs = Median(cpu);
  std::printf("frame: %zu draw items, median %.3f ms (processor time of all threads %.3f ms, %d frames)\n", items,
              frameMs, cpuMs, kTimedFrames);
  std::printf("window software path: median %.3f ms (processor time %.3f ms)\n", windowMs, windowCpuMs);
  std::printf("the same window drawn by SDL's own software renderer: median %.3f ms (processor time %.3f ms)\n", sdlMs,
              sdlCpuMs);
  std::printf("unchanged texts: %.3f ms per frame (frame with the 100 texts %.3f ms, without %.3f ms)\n",
              withMs - noTextMs, withMs, noTextMs);
  std::printf("every text changing every frame: median %.3f ms per frame\n", changingMs);
  std::printf("figure render_frame_sw_720p %.3f ms goal <= 8\n", frameMs);
  // Two threads share the 8 ms budget; more processor time than this leaves a phone-class
  // machine's second core little for the game and the audio.
  std::printf("figure render_frame_sw_720p_cpu_ms %.3f ms goal <= 12\n", cpuMs);
  if (windowMs >= 0.0) std::printf("figure render_frame_window_sw_720p_ms %.3f ms goal <= 8\n", windowMs);
  std::printf("figure render_text_rerenders_per_frame %.2f count goal <= 0\n", rerenders);
  return 0;
}
