/*
 * Opens the game window, follows where the player puts it, and hands its geometry back for
 * storage. Open settles one rectangle and its full-screen and maximized flags before the SDL
 * window exists, then applies the minimum size and icon. From then on Handle sees the events first
 * and keeps windowed_ at the last plain windowed rectangle. Geometry pairs that rectangle with the
 * live window flags, so Remember can store a full-screen window together with the place it returns
 * to.
 */
#include "engine/platform/AppWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/AssetPath.h"

namespace hush {
namespace {
// One rectangle per display that answers. The usable bounds, which leave out bars and docks, are
// tried first and the full bounds only if that call fails. The list is empty when SDL reports no
// displays or an error, so callers must handle that.
std::vector<WindowRect> UsableAreas() {
  std::vector<WindowRect> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

void SetIcon(SDL_Window* window, const std::string& asset) {
  if (asset.empty()) return;
  std::string path = AssetPath(asset);
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    Log::Warning("Window icon: cannot read " + path + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface is freed here.
  SDL_FreeSurface(icon);
}

bool IsFullscreenKey(const SDL_KeyboardEvent& k) {
  if (k.keysym.sym == SDLK_F11) return true;
  bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
  return enter && (k.keysym.mod & KMOD_ALT) != 0;
}
}  // namespace

std::unique_ptr<AppWindow> AppWindow::Open(const AppOptions& o, std::string& error) {
  std::unique_ptr<AppWindow> w(new AppWindow());
  w->remember_ = o.rememberWindow;
  std::vector<WindowRect> usable = UsableAreas();
  // With no display known, the requested size at the origin stands in for the display.
  WindowRect primary = usable.empty() ? WindowRect{0, 0, o.width, o.height} : usable.front();
  WindowGeometry g{.rect = WindowPlacement::FirstWindow({o.width, o.height}, primary)};
  if (o.rememberWindow) {
    if (auto stored = WindowPlacement::Load()) {
      g = *stored;
      g.rect = WindowPlacement::OnDisplays(stored->rect, usable);
    }
  }
  // A size asked for on the command line wins over the stored one, placed on the display.
  if (o.sizeGiven) {
    g.rect = WindowPlacement::FirstWindow({o.width, o.height}, primary);
    g.fullscreen = g.maximized = false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (g.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  if (g.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(o.title.c_str(), g.rect.x, g.rect.y, g.rect.w, g.rect.h, flags);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  w->minimum_ = WindowPlacement::MinimumSize(primary);
  w->iconAsset_ = o.iconAsset;
  w->ApplyLooks();
  // The chosen rectangle counts as the windowed one even when the window opens full screen or
  // maximized, since TrackWindowedRect records nothing in those states.
  w->windowed_ = g.rect;
  return w;
}

void AppWindow::ApplyLooks() {
  SDL_SetWindowMinimumSize(window_, minimum_.x, minimum_.y);
  SetIcon(window_, iconAsset_);
}

AppWindow::~AppWindow() {
  if (window_) SDL_DestroyWindow(window_);
}

bool AppWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void AppWindow::ToggleFullscreen() {
  // The rectangle has to be read before the switch; afterwards the window reports its full-screen
  // bounds.
  if (!fullscreen()) TrackWindowedRect();
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
  }
}

void AppWindow::TrackWindowedRect() {
  Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  WindowRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.w, &r.h);
  // The window manager places a new window's frame at the point asked for, so the frame's
  // corner is what is stored: the drawable area then opens exactly where it was.
  int top = 0, left = 0;
  // For example, a drawable area at (100, 130) with a left border of 4 and a top border of 30 is
  // stored as (96, 100). If the borders are unknown, the drawable area's own corner is kept.
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    r.x -= left;
    r.y -= top;
  }
  if (r.w > 0 && r.h > 0) windowed_ = r;
}

bool AppWindow::Handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
    if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      TrackWindowedRect();
    }
    // Window events are only observed here; false lets the caller pass them on.
    return false;
  }
  if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && IsFullscreenKey(e.key)) {
    // Key repeats are swallowed without switching, so holding the key does not flip the mode back
    // and forth.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen();
    return true;
  }
  return false;
}

WindowGeometry AppWindow::Geometry() const {
  Uint32 flags = SDL_GetWindowFlags(window_);
  return {.rect = windowed_,
          .fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0,
          .maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0};
}

void AppWindow::Remember() const {
  if (remember_) WindowPlacement::Save(Geometry());
}

}  // namespace hush
