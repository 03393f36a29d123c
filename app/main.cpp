// The game's entry point: command-line options, then a window or a headless run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

struct Options {
  bool headless = false;
  long frames = -1;
  unsigned long long seed = 0;
  bool seeded = false;
  std::string dataDir;
};

void PrintHelp() {
  std::puts(
      "Usage: hushrooms [options]\n"
      "  --help               show this help\n"
      "  --headless           run without a window, display or sound card\n"
      "  --frames N           stop after N frames (with --headless: required to end)\n"
      "  --seed S             seed the random source (reproducible runs)\n"
      "  --data-dir DIR       keep the stored settings in DIR instead of the user data folder\n"
      "  --screenshot PATH    (not available yet)\n"
      "  --input-script FILE  (not available yet)\n"
      "  --autoplay N         (not available yet)\n"
      "  --offline            (not available yet)\n"
      "  --ads MODE           (not available yet)\n"
      "  --size WxH           (not available yet)\n"
      "  --sandbox            (not available yet)");
}

bool ParseNumber(std::string_view text, long& out) {
  char* end = nullptr;
  std::string s(text);
  out = std::strtol(s.c_str(), &end, 10);
  return end && *end == '\0' && !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto needValue = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "hushrooms: %s needs a value (see --help)\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      long n;
      if (!ParseNumber(needValue("--frames"), n) || n < 0) {
        std::fprintf(stderr, "hushrooms: --frames takes a whole number of frames\n");
        return 2;
      }
      options.frames = n;
    } else if (arg == "--seed") {
      long n;
      if (!ParseNumber(needValue("--seed"), n)) {
        std::fprintf(stderr, "hushrooms: --seed takes a whole number\n");
        return 2;
      }
      options.seed = static_cast<unsigned long long>(n);
      options.seeded = true;
    } else if (arg == "--data-dir") {
      options.dataDir = needValue("--data-dir");
    } else if (arg == "--screenshot" || arg == "--input-script" || arg == "--autoplay" || arg == "--ads" ||
               arg == "--size") {
      needValue(argv[i]);
      std::fprintf(stderr, "hushrooms: %.*s is not available yet\n", static_cast<int>(arg.size()), arg.data());
    } else if (arg == "--offline" || arg == "--sandbox") {
      std::fprintf(stderr, "hushrooms: %.*s is not available yet\n", static_cast<int>(arg.size()), arg.data());
    } else {
      std::fprintf(stderr, "hushrooms: unknown option %.*s (see --help)\n", static_cast<int>(arg.size()), arg.data());
      return 2;
    }
  }

  if (!options.headless) {
    std::fprintf(stderr, "hushrooms: the window is not available yet; run with --headless --frames N\n");
    return 1;
  }

  hush::Engine engine;
  if (options.seeded) hush::Random::InitState(options.seed);
  if (!options.dataDir.empty()) hush::Settings::Open(options.dataDir);
  hush::SceneManager::Register(0, "Start", [] {});
  hush::SceneManager::LoadScene(0);
  long frames = options.frames < 0 ? 600 : options.frames;
  for (long f = 0; f < frames; ++f) engine.Step(kHeadlessFrameSeconds);
  engine.NotifyApplicationQuit();
  hush::Log::Info("Ran " + std::to_string(frames) + " frames headless");
  hush::Settings::Close();
  return 0;
}
