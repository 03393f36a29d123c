#include "engine/platform/PlatformLog.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace hush {
namespace {
bool gSoundQuiet = false;

void SDLCALL FromSdl(void*, int category, SDL_LogPriority priority, const char* message) {
  (void)category;
  std::string text = std::string("SDL: ") + (message ? message : "");
  if (priority >= SDL_LOG_PRIORITY_ERROR) Log::Error(text);
  else if (priority == SDL_LOG_PRIORITY_WARN) Log::Warning(text);
  else Log::Info(text);
}

// The sound library's error hook (a C variadic function). Its lines say how it failed to
// find a sound card; Audio's own line says that there is none, which is what a player needs.
extern "C" void QuietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler);

bool QuietenSoundLibrary() {
#ifdef __EMSCRIPTEN__
  // The browser's sound has no such library.
  return false;
#else
  // Loaded here (SDL loads the same library later and shares it); absent on machines without
  // the library, where SDL has no such back-end either.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return false;
  auto set = reinterpret_cast<SetSoundErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  return set && set(QuietSoundLibrary) == 0;
#endif
}
}  // namespace

void PlatformLog::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_LogSetOutputFunction(FromSdl, nullptr);
    // Mesa's loader and EGL print their probing to stderr; the renderer chain says in one line
    // what was chosen and why.
    setenv("LIBGL_DEBUG", "quiet", 0);
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    gSoundQuiet = QuietenSoundLibrary();
  });
}

bool PlatformLog::SoundLibraryQuiet() { return gSoundQuiet; }

}  // namespace hush
