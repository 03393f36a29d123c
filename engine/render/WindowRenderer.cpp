/*
 * Picks what draws into a window by trying candidates in order until one is accepted, and moves on
 * to a later one if the display reports errors afterwards. Each candidate creates a device or says
 * why it cannot; OpenFrom has the device draw a black frame and compares DisplayErrorTrap's error
 * count before and after. The count at the time of choosing is kept, and CheckHealth measures
 * against it. Open must come first, since it installs the trap and makes the first choice.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DisplayErrorTrap.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/StreamingRenderDevice.h"

namespace hush {
namespace {
constexpr unsigned kGlRendererString = 0x1F01;  // GL_RENDERER

// Substrings of the GL renderer string of drivers that rasterise on the processor.
constexpr const char* kProcessorGlDrivers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"};

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The GL renderer string of a GL-based SDL renderer (its context is current right after it
// is created); "" for other renderers.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Comparing six characters accepts "opengl" as well as names such as "opengles2".
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so nothing here links against a GL library.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = getString ? getString(kGlRendererString) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

// On success the device takes over the renderer; on failure the result is null and whyNot holds
// the reason.
std::unique_ptr<RenderDevice> CreateAccelerated(SDL_Window* window, bool vsync, std::string& whyNot) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::string name = info.name ? info.name : "unknown";
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    whyNot = "only SDL's software renderer is offered";
    // SDL allows one renderer per window, so a rejected one must be destroyed before the next
    // candidate creates its own.
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  std::string gl = GlRendererOf(renderer);
  if (WindowRenderer::IsProcessorGlDriver(gl)) {
    whyNot = "the GL driver draws on the processor (" + gl + ")";
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  std::string description = "accelerated " + name + (gl.empty() ? "" : " on " + gl);
  return std::make_unique<SdlRenderDevice>(renderer, description);
}

// SDL_CreateRenderer takes a driver by its index, which depends on how SDL was built, so the
// driver is searched for by name; -1 means there is none.
int SoftwareRenderDriverIndex() {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0) return i;
  }
  return -1;
}

std::unique_ptr<RenderDevice> CreateStreaming(SDL_Window* window, std::string& whyNot) {
  // SDL would otherwise put its software renderer's frame on screen through a GL texture of its
  // own: the very driver this path is there to avoid.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int index = SoftwareRenderDriverIndex();
  SDL_Renderer* renderer = index >= 0 ? SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    whyNot = index < 0 ? "SDL has no software renderer" : SDL_GetError();
    return nullptr;
  }
  return std::make_unique<StreamingRenderDevice>(renderer, "SDL's software renderer");
}

// Draws one black frame: a device that cannot do that much is no use.
bool DrawsAFrame(RenderDevice& device, std::string& whyNot) {
  glm::ivec2 size = device.OutputSize();
  if (size.x <= 0 || size.y <= 0) {
    whyNot = "the window has no drawable area";
    return false;
  }
  // Errors that the display raises over this frame do not show in the return value; the caller
  // finds them through the trap's count.
  device.Clear(Color{0.0f, 0.0f, 0.0f, 1.0f});
  device.Present();
  return true;
}
}  // namespace

WindowRendererCandidate WindowRenderer::AcceleratedCandidate(bool vsync) {
  // vsync is captured by value because the function runs later, when OpenFrom reaches this
  // candidate.
  return {"accelerated", [vsync](SDL_Window* w, std::string& whyNot) { return CreateAccelerated(w, vsync, whyNot); }};
}

WindowRendererCandidate WindowRenderer::SoftwareCandidate() {
  return {"software", [](SDL_Window* w, std::string& whyNot) { return CreateStreaming(w, whyNot); }};
}

std::vector<WindowRendererCandidate> WindowRenderer::StandardCandidates(bool vsync) {
  // The order is the preference: software is tried only after accelerated has been passed over.
  return {AcceleratedCandidate(vsync), SoftwareCandidate()};
}

// The match ignores case and position, so "LLVMpipe" inside a longer string counts. An empty
// string, as for a renderer that is not GL-based, matches nothing.
bool WindowRenderer::IsProcessorGlDriver(const std::string& glRenderer) {
  std::string lower = Lower(glRenderer);
  for (const char* driver : kProcessorGlDrivers) {
    if (lower.find(driver) != std::string::npos) return true;
  }
  return false;
}

WindowRenderer::WindowRenderer(SDL_Window* window, std::vector<WindowRendererCandidate> candidates)
    : window_(window), candidates_(std::move(candidates)) {}

WindowRenderer::~WindowRenderer() = default;

bool WindowRenderer::Open() {
  // Installed before any candidate runs, because OpenFrom relies on its count from the first
  // attempt.
  DisplayErrorTrap::Install();
  return OpenFrom(0, "");
}

bool WindowRenderer::OpenFrom(size_t first, std::string passedOver) {
  // The old device goes first, since its renderer still occupies the window.
  device_.reset();
  chosenName_.clear();
  for (size_t i = first; i < candidates_.size(); ++i) {
    const WindowRendererCandidate& c = candidates_[i];
    // The trap's count covers the whole process, so only a change during this attempt is held
    // against the candidate.
    uint64_t errorsBefore = DisplayErrorTrap::Count();
    std::string whyNot;
    std::unique_ptr<RenderDevice> device = c.create ? c.create(window_, whyNot) : nullptr;
    if (device && DrawsAFrame(*device, whyNot) && DisplayErrorTrap::Count() != errorsBefore) {
      whyNot = DisplayErrorTrap::LastError();
      device.reset();
    }
    // Covers a creation that failed without giving a reason while the display did report one.
    if (!device && DisplayErrorTrap::Count() != errorsBefore && whyNot.empty()) whyNot = DisplayErrorTrap::LastError();
    if (!device) {
      // The reasons build up as "accelerated: reason; software: reason" for the final log line.
      passedOver += (passedOver.empty() ? "" : "; ") + c.name + ": " + (whyNot.empty() ? "failed" : whyNot);
      continue;
    }
    device_ = std::move(device);
    chosen_ = i;
    chosenName_ = c.name;
    // Errors up to this point are already accounted for; CheckHealth reacts only to later ones.
    errorsAtStart_ = DisplayErrorTrap::Count();
    Log::Info("Renderer: " + device_->Describe() + (passedOver.empty() ? "" : " (passed over " + passedOver + ")"));
    return true;
  }
  Log::Error("Renderer: nothing can draw into the window (" + passedOver + ")");
  return false;
}

// True means the previous device has been destroyed, so pointers to it must be dropped. If no
// later candidate opened either, there is no device at all, and further calls return false.
bool WindowRenderer::CheckHealth() {
  if (!device_ || DisplayErrorTrap::Count() == errorsAtStart_) return false;
  std::string error = DisplayErrorTrap::LastError();
  // With two candidates and chosen_ at 1, 2 >= 2 holds and the current device stays.
  if (chosen_ + 1 >= candidates_.size()) {
    // Nothing to fall back to: keep drawing, and say so once per burst.
    Log::Warning("Renderer: the display reported " + error + "; no other renderer to switch to");
    errorsAtStart_ = DisplayErrorTrap::Count();
    return false;
  }
  Log::Warning("Renderer: the display reported " + error + " for " + chosenName_ + "; switching");
  // Starting past the current candidate means a renderer that failed is not tried again. The text
  // is built before the call, because OpenFrom clears chosenName_.
  OpenFrom(chosen_ + 1, chosenName_ + ": " + error);
  return true;
}

}  // namespace hush
