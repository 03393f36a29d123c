// The game's entry point: command-line options, then a window or a headless run.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/AdNetworkOptions.h"
#include "engine/ads/Reachability.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "app/OptionChecks.h"
#include "app/bot/Autoplay.h"
#include "app/sandbox/SandboxSample.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ModePlayer.h"
#include "game/scenes/PanelOpener.h"
#include "game/scenes/StartupReport.h"
#include "game/scenes/StateSnapshot.h"

namespace {

// More modes than the menu could ever show; the menu itself says which exist.
constexpr int kMaxPlayMode = 99;
// Runs one --autoplay may play: a day and more of play at a minute a run.
constexpr long long kMaxAutoplayRuns = 100000;

struct Options {
  hush::AppOptions app;
  unsigned long long seed = 0;
  // Kept apart from the seed, because --seed 0 is a valid choice and must differ from no seed at
  // all.
  bool seeded = false;
  std::string dataDir;
  bool sandbox = false;
  std::string sandboxSample;
  bool offline = false;
  std::string openPanel;
  // -1 means --play was not given, as 0 is the first mode.
  long playMode = -1;
  std::string stateOut;
  hush::AdNetworkOptions ads;
  // 0 means no bot; --autoplay itself accepts 1 and up, so the two cannot be confused.
  long autoplayRuns = 0;
  std::string reportPath;
  std::string heatmapPath;
};

void PrintHelp() {
  // The pieces join into one string and puts adds the last line break. Limits and defaults are
  // written out by hand, so a change to the checks in main needs one here too.
  std::puts(
      "Usage: hushrooms [options]\n"
      "  --help               show this help\n"
      "  --headless           run without a window, display or sound card\n"
      "  --frames N           stop after N frames, 0 to 20736000 (headless default: 600, or past\n"
      "                       the input script's last event)\n"
      "  --seed S             seed the random source (reproducible runs)\n"
      "  --data-dir DIR       keep the stored settings in DIR instead of the user data folder\n"
      "  --screenshot PATH    write the last frame as a PNG (drawn by the software renderer)\n"
      "  --input-script FILE  replay timed pointer and key events (format: engine/platform/InputScript.h)\n"
      "  --autoplay N         a bot plays N runs through the stick, the use button and taps, as a\n"
      "                       person would, cycling through the open modes (or mode --play N),\n"
      "                       then prints one line per mode; headless it plays as fast as it can\n"
      "  --report FILE        with --autoplay: write the runs, the per-mode figures and the coin\n"
      "                       and crystal ledger as JSON\n"
      "  --heatmap FILE.png   with --autoplay: draw every layout played with where characters\n"
      "                       were caught\n"
      "  --play N             start mode N of the mode catalogue once the menu shows, as a tap on\n"
      "                       its menu card would (0 = the first mode)\n"
      "  --state-out FILE     write a JSON snapshot of the game when the run ends (format:\n"
      "                       game/scenes/StateSnapshot.h)\n"
      "  --open PANEL         open a popup panel over the main menu: a panel name such as\n"
      "                       PanelSetting or PanelLose, a level screen (UIWin, UILose,\n"
      "                       UITransitionScreen), or task:N for mission task panel N\n"
      "  --offline            act as a device without a network connection (headless runs\n"
      "                       are otherwise online)\n"
      "  --ads MODE           ad fill of the local ad network: always, never or flaky\n"
      "  --size WxH           window or headless frame size in pixels (default 1280x720)\n"
      "  --no-vsync           do not wait for the display, and draw as many frames as the\n"
      "                       machine can (window; --fps caps them again)\n"
      "  --fps N              at most N frames per second, 1 to 1000, or 0 for no cap\n"
      "                       (window; default 60)\n"
      "  --sandbox [SAMPLE]   the engine samples instead of the game (one sample by name)");
}

// Writes the two sizes only when both halves parse, so a failed call leaves them as they were.
// "1280x720" splits into 1280 and 720, while "1280" fails for want of an x and "8x720" because 8
// is under the minimum of 16.
bool ParseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  long long w, h;
  if (!OptionChecks::ParseWhole(text.substr(0, x), 16, 16384, w) ||
      !OptionChecks::ParseWhole(text.substr(x + 1), 16, 16384, h)) {
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Options are read left to right, and one given twice keeps its last value. Each bad value ends
  // the program with code 2 at once; rules that join several options wait until the loop is over.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like, so "--seed -5" works. Holding i by reference
    // lets it step past the value, which the loop would otherwise read as an option.
    auto needValue = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "hushrooms: %s needs a value (see --help)\n", what);
        // Leaving from inside the lambda skips main's closing steps, which is fine only because
        // the engine, settings and sound are not started before the loop ends.
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--headless") {
      options.app.headless = true;
    } else if (arg == "--frames") {
      const char* value = needValue("--frames");
      long long n;
      if (!OptionChecks::ParseWhole(value, 0, OptionChecks::kMaxFrames, n)) {
        std::fprintf(stderr, "hushrooms: --frames takes a whole number of frames from 0 to %lld, got %s\n",
                     OptionChecks::kMaxFrames, OptionChecks::Quote(value).c_str());
        return 2;
      }
      options.app.frames = static_cast<long>(n);
    } else if (arg == "--seed") {
      const char* value = needValue("--seed");
      uint64_t seed;
      if (!OptionChecks::ParseSeed(value, seed)) {
        std::fprintf(stderr, "hushrooms: --seed takes a whole number from -2^63 to 2^64 - 1, got %s\n",
                     OptionChecks::Quote(value).c_str());
        return 2;
      }
      options.seed = seed;
      options.seeded = true;
    } else if (arg == "--data-dir") {
      options.dataDir = needValue("--data-dir");
      if (std::string problem = OptionChecks::DataDirProblem(options.dataDir); !problem.empty()) {
        std::fprintf(stderr, "hushrooms: %s\n", problem.c_str());
        return 2;
      }
    } else if (arg == "--screenshot") {
      options.app.screenshotPath = needValue("--screenshot");
    } else if (arg == "--input-script") {
      options.app.inputScriptPath = needValue("--input-script");
    } else if (arg == "--size") {
      if (!ParseSize(needValue("--size"), options.app.width, options.app.height)) {
        std::fprintf(stderr, "hushrooms: --size takes WIDTHxHEIGHT in pixels, such as 1280x720\n");
        return 2;
      }
      // Tells a size that was asked for from the default one, which the numbers alone cannot do
      // for --size 1280x720.
      options.app.sizeGiven = true;
    } else if (arg == "--no-vsync") {
      options.app.vsync = false;
    } else if (arg == "--fps") {
      const char* value = needValue("--fps");
      long long fps;
      if (!OptionChecks::ParseWhole(value, 0, 1000, fps)) {
        std::fprintf(stderr, "hushrooms: --fps takes frames per second from 1 to 1000, or 0 for no cap, got %s\n",
                     OptionChecks::Quote(value).c_str());
        return 2;
      }
      options.app.frameCap = static_cast<int>(fps);
    } else if (arg == "--sandbox") {
      options.sandbox = true;
      // The sample name is optional, so a following argument counts as one only if it does not
      // start with a dash: in "--sandbox --headless" the second word stays an option.
      if (i + 1 < argc && argv[i + 1][0] != '-') options.sandboxSample = argv[++i];
    } else if (arg == "--ads") {
      if (!hush::ParseAdFill(needValue("--ads"), options.ads.fill)) {
        std::fprintf(stderr, "hushrooms: --ads takes always, never or flaky\n");
        return 2;
      }
    } else if (arg == "--autoplay") {
      const char* value = needValue("--autoplay");
      long long n;
      // The lower bound of 1 keeps 0 free to mean that no bot was asked for; the upper one keeps
      // the later casts to long and int from overflowing.
      if (!OptionChecks::ParseWhole(value, 1, kMaxAutoplayRuns, n)) {
        std::fprintf(stderr, "hushrooms: --autoplay takes a number of runs from 1 to %lld, got %s\n", kMaxAutoplayRuns,
                     OptionChecks::Quote(value).c_str());
        return 2;
      }
      options.autoplayRuns = static_cast<long>(n);
    } else if (arg == "--report") {
      options.reportPath = needValue("--report");
    } else if (arg == "--heatmap") {
      options.heatmapPath = needValue("--heatmap");
    } else if (arg == "--play") {
      const char* value = needValue("--play");
      long long n;
      if (!OptionChecks::ParseWhole(value, 0, kMaxPlayMode, n)) {
        std::fprintf(stderr, "hushrooms: --play takes a mode number from 0 to %d (as the main menu counts), got %s\n",
                     kMaxPlayMode, OptionChecks::Quote(value).c_str());
        return 2;
      }
      options.playMode = static_cast<long>(n);
    } else if (arg == "--state-out") {
      options.stateOut = needValue("--state-out");
    } else if (arg == "--open") {
      options.openPanel = needValue("--open");
    } else if (arg == "--offline") {
      options.offline = true;
    } else {
      std::fprintf(stderr, "hushrooms: unknown option %s (see --help)\n", OptionChecks::Quote(arg).c_str());
      return 2;
    }
  }

  // Checked after the loop so that the order does not matter: "--report out.json --autoplay 5" is
  // accepted.
  if ((!options.reportPath.empty() || !options.heatmapPath.empty()) && options.autoplayRuns == 0) {
    std::fprintf(stderr, "hushrooms: --report and --heatmap go with --autoplay N\n");
    return 2;
  }
  if (options.autoplayRuns > 0 && !options.openPanel.empty()) {
    std::fprintf(stderr, "hushrooms: --autoplay plays from the menu; it does not go with --open\n");
    return 2;
  }

  // Built only once the whole command line has passed, so help and bad options return without an
  // engine.
  hush::Engine engine;
  // Seeding comes before any scene is registered or loaded, so that random draws made while
  // building one repeat as well.
  if (options.seeded) hush::Random::InitState(options.seed);
  if (options.dataDir.empty()) {
    // The user's data folder ($XDG_DATA_HOME/hushrooms/hushrooms/ on Linux).
    if (char* pref = SDL_GetPrefPath("hushrooms", "hushrooms")) {
      // SDL owns this buffer: the path is copied into the string first, then released with
      // SDL_free. When SDL finds no folder, dataDir stays empty and the settings are not opened
      // below.
      options.dataDir = pref;
      SDL_free(pref);
    }
  }
  if (!options.dataDir.empty()) hush::Settings::Open(options.dataDir);
  // A headless run is a device that is online unless told otherwise, so test machines without
  // a network still get past the start-up loader's connection gate.
  hush::Reachability::SetOffline(options.offline);
  // Forced online holds for a headless run without --offline. A windowed run is not forced, and
  // --offline wins in both kinds of run.
  hush::Reachability::SetForcedOnline(options.app.headless && !options.offline);
  options.ads.offline = options.offline;
  // The ad network gets the same seed as the game, so one --seed covers both; without it the
  // default in AdNetworkOptions stands.
  if (options.seeded) options.ads.seed = options.seed;
  // Comes after the fill, the offline flag and the seed are all set, as this call hands them over.
  hush::ConfigureAdNetwork(options.ads);
  // Sound opens once the display is known to work, so a machine without one hears about that
  // first, not about its sound card.
  options.app.onStart = [headless = options.app.headless] { hush::Audio::Open(!headless); };
  engine.onApplicationPause.Subscribe([](bool paused) { hush::Audio::SetPaused(paused); });
  // Scenes are built at the size asked for; a window's real pixel size follows before frame one.
  hush::Screen::width = options.app.width;
  hush::Screen::height = options.app.height;
  // The sandbox takes the game's place: no game scene is registered, and --open, --play and
  // --autoplay have no effect with it.
  if (options.sandbox) {
    std::string only = options.sandboxSample;
    // The name is captured by value because the scene is built later, when this block and its
    // local string are gone.
    hush::SceneManager::Register(0, "Sandbox", [only] { hush::Sandbox::Build(only); });
  } else {
    GameScenes::RegisterAll();
    StartupReport::LogWhenMenuShows();
    // The request is left before scene 0 loads, so it is in place by the time the menu shows.
    if (!options.openPanel.empty()) PanelOpener::OpenWhenMenuShows(options.openPanel);
    // With --autoplay, --play only names the mode the bot plays; the bot taps its card itself.
    if (options.playMode >= 0 && options.autoplayRuns == 0) ModePlayer::PlayWhenMenuShows(static_cast<int>(options.playMode));
  }
  // Declared outside the block below because the session must outlive the run: the finished
  // callback holds a plain pointer to it, and Finish is called on it afterwards.
  std::unique_ptr<AutoplaySession> autoplay;
  if (options.autoplayRuns > 0 && !options.sandbox) {
    // Without --play the mode passed on is -1, which leaves the bot to cycle through the open
    // modes. Without --seed the bot gets the fixed seed 1, while the game's own random source is
    // left unseeded.
    AutoplayOptions bot{.runs = static_cast<int>(options.autoplayRuns),
                        .mode = static_cast<int>(options.playMode),
                        .ads = options.ads.fill,
                        .seed = options.seeded ? options.seed : 1};
    autoplay = std::make_unique<AutoplaySession>(bot, AutoplaySession::Outputs{options.reportPath, options.heatmapPath});
    autoplay->Start();
    AutoplaySession* session = autoplay.get();
    // Lets the bot end the run through the app's own finished check, which asks the session
    // whether it is done.
    options.app.finished = [session] { return session->Finished(); };
  }
  // Index 0 is the sandbox or the game's first scene. Registration, the menu requests and the
  // bot's start all have to come before this load.
  hush::SceneManager::LoadScene(0);
  int rc = hush::App::Run(engine, options.app);
  if (autoplay) {
    // Finish is called even after a failed run, but its result counts only if the run itself
    // returned 0: codes 3 and 1 give 3, codes 0 and 1 give 1.
    int played = autoplay->Finish();
    if (rc == 0) rc = played;
  }
  // The write stands before the rc test on purpose: the snapshot is written after a failed run
  // too. A failed write turns 0 into 1 but does not hide an earlier error code.
  if (!options.stateOut.empty() && !StateSnapshot::Write(options.stateOut) && rc == 0) rc = 1;
  hush::Audio::Close();
  // The line appears only when everything before it succeeded, the bot's result and the snapshot
  // included, so it can be read as a sign of a good headless run.
  if (rc == 0 && options.app.headless) hush::Log::Info("Ran headless to the end");
  // Settings close after the bot has finished, the snapshot is written and the sound is shut, so
  // none of those steps runs with the store already closed.
  hush::Settings::Close();
  return rc;
}
