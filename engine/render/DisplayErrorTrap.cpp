/*
 * Keeps a running count and the latest text of display errors. Both the X handler and Inject go
 * through Record, so injected errors look the same to callers. Comparing Count() before and after
 * an operation shows whether errors were recorded in between.
 */
#include "engine/render/DisplayErrorTrap.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#ifdef HUSH_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace hush {
namespace {
std::atomic<uint64_t> gCount{0};
std::mutex gMutex;
std::string gLast;

void Record(const std::string& description) {
  {
    std::lock_guard lock(gMutex);
    gLast = description;
  }
  // Raised after the text is stored, so whoever sees the new count finds a text at least that
  // recent.
  ++gCount;
}

#ifdef HUSH_HAVE_X11
int OnXError(Display* display, XErrorEvent* e) {
  char text[160] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  char line[256];
  std::snprintf(line, sizeof line, "X error %s (request %d.%d)", text, e->request_code, e->minor_code);
  Record(line);
  return 0;  // carry on: the renderer being set up finds out and falls back
}
#endif
}  // namespace

void DisplayErrorTrap::Install() {
#ifdef HUSH_HAVE_X11
  static std::once_flag once;
  // Later calls leave the current handler alone.
  std::call_once(once, [] { XSetErrorHandler(OnXError); });
#endif
}

uint64_t DisplayErrorTrap::Count() { return gCount.load(); }

std::string DisplayErrorTrap::LastError() {
  std::lock_guard lock(gMutex);
  return gLast;
}

void DisplayErrorTrap::Inject(const std::string& description) { Record(description); }

}  // namespace hush
