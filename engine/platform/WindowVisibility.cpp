/*
 * Tracks whether one window can be seen, starting from its SDL flags and then following the events
 * given to Handle. Minimised, hidden and covered are lasting states, while exposed is a latch that
 * TakeExposed reads and clears. Covering is tracked only on X11, once the constructor has
 * subscribed to the server's notices.
 */
#include "engine/platform/WindowVisibility.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace hush {

WindowVisibility::WindowVisibility(SDL_Window* window) {
  if (!window) return;
  windowId_ = SDL_GetWindowID(window);
  Uint32 flags = SDL_GetWindowFlags(window);
  minimized_ = (flags & SDL_WINDOW_MINIMIZED) != 0;
  hidden_ = (flags & SDL_WINDOW_HIDDEN) != 0;
#if defined(HUSH_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  // SDL does not pass on the X server's visibility notices; ask for them on our window and
  // read them from the raw events.
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version and fails if it is not filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes)) {
      // XSelectInput replaces this client's whole mask, so the existing one is kept in; without it
      // SDL would stop receiving its own events.
      XSelectInput(display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
      nativeWindow_ = info.info.x11.window;
      tracksCovering_ = true;
      // SDL leaves these raw events off by default.
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
  }
#endif
}

bool WindowVisibility::TakeExposed() {
  bool e = exposed_;
  exposed_ = false;
  return e;
}

void WindowVisibility::Handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT && e.window.windowID == windowId_) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
      case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
      case SDL_WINDOWEVENT_SHOWN: hidden_ = false; exposed_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; exposed_ = true; break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
      default: break;
    }
    return;
  }
#if defined(HUSH_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  if (e.type == SDL_SYSWMEVENT && tracksCovering_ && e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type == VisibilityNotify && x.xvisibility.window == nativeWindow_) {
      bool covered = x.xvisibility.state == VisibilityFullyObscured;
      // Only leaving full cover sets the latch; going from partly covered to clear does not.
      if (covered_ && !covered) exposed_ = true;
      covered_ = covered;
    }
  }
#endif
}

}  // namespace hush
