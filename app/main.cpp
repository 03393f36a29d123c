// The game's entry point: command-line options, then a window or a headless run.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/SessionRecording.h"
#include "app/bot/Autoplay.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/ads/Reachability.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "game/core/Texts.h"
#include "game/gameplay/MapOverride.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MapReloadKey.h"
#include "game/scenes/ModePlayer.h"
#include "game/scenes/PanelOpener.h"
#include "game/scenes/StartupReport.h"
#include "game/scenes/StateSnapshot.h"
#include "game/services/AudioManager.h"
#include "game/services/Session.h"

namespace {

// The exit code of a run that cannot do what its options asked.
constexpr int kRefusedExitCode = 2;

// What a crash says about the recording it leaves; written by a signal handler, so kept ready.
char gCrashLine[512];

extern "C" void SayWhereTheRecordingIs(int signal) {
  ssize_t ignored = write(STDERR_FILENO, gCrashLine, std::strlen(gCrashLine));
  (void)ignored;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void AnnounceRecordingOnCrash(const std::string& path) {
  std::snprintf(gCrashLine, sizeof gCrashLine,
                "hushrooms: the game crashed; the recording %s holds the session up to its last whole frame\n",
                hush::QuoteForLog(path).c_str());
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, SayWhereTheRecordingIs);
}

// A recording given to --input-script brings its own world: the options it was made with come
// first, so the ones given now override them, and its stored values and clock.
bool ApplyRecording(const std::vector<std::string>& args, GameOptions& options, SessionRecording& recording,
                    bool& isRecording) {
  bool broken = false;
  isRecording = SessionRecording::Read(options.app.inputScriptPath, recording, broken);
  if (broken) return false;
  if (!isRecording) return true;
  std::vector<std::string> replayed = recording.options;
  replayed.insert(replayed.end(), args.begin(), args.end());
  GameOptions fresh;
  if (CommandLine::Parse(replayed, fresh) != CommandLine::Outcome::Run) return false;
  options = std::move(fresh);
  if (recording.build != SessionRecording::ThisBuild()) {
    hush::Log::Warning("Replaying a recording made by build " + hush::QuoteForLog(recording.build) + " on build " +
                       SessionRecording::ThisBuild() + ": the replay may drift from what was played");
  }
  return true;
}

std::vector<std::string> RecordedOptions(const std::vector<std::string>& args) {
  std::vector<std::string> kept = CommandLine::WorldArguments(args);
  // A map is found again from wherever the replay runs.
  for (size_t i = 0; i + 1 < kept.size(); ++i) {
    if (kept[i] == "--map") {
      std::error_code ec;
      kept[i + 1] = std::filesystem::absolute(kept[i + 1], ec).string();
    }
  }
  return kept;
}

void RefuseLater(const std::string&) { hush::App::RequestExit(kRefusedExitCode); }

}  // namespace

#ifdef __EMSCRIPTEN__
// Called by the page (web/pre.js).
extern "C" {
// Writes the game's state snapshot (as --state-out does) to a file of the page's memory.
EMSCRIPTEN_KEEPALIVE int hush_web_state(const char* path) { return StateSnapshot::Write(path) ? 1 : 0; }
// The page is being hidden or closed: what is stored goes to the file now, as on a phone's
// trip to the background, so the page can hand it to the browser's storage.
EMSCRIPTEN_KEEPALIVE void hush_web_hidden() { hush::Settings::Flush(); }
// The game's clock (seconds, as the game steps them), which the snapshot leaves out.
EMSCRIPTEN_KEEPALIVE double hush_web_time() { return hush::Time::timeAsDouble; }
// The music: 0 none, 1 playing, 2 waiting for its file (the page fetches the music after the menu).
EMSCRIPTEN_KEEPALIVE int hush_web_music() {
  AudioManager* manager = Session::Find<AudioManager>();
  if (!manager) return 0;
  if (manager->waitingMusic()) return 2;
  return manager->musicSpeaker && manager->musicSpeaker->isPlaying() ? 1 : 0;
}
// The file of the music the game waits for (the first of its loop and chase layer not in yet),
// or "": the page fetches it before the others.
EMSCRIPTEN_KEEPALIVE const char* hush_web_music_wanted() {
  static std::string wanted;
  AudioManager* manager = Session::Find<AudioManager>();
  const auto missing = manager ? manager->waitingFor() : std::vector<hush::AudioClipPtr>{};
  wanted = missing.empty() ? std::string() : missing.front()->path().filename().string();
  return wanted.c_str();
}
}
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  GameOptions options;
  switch (CommandLine::Parse(args, options)) {
    case CommandLine::Outcome::Help:
      return 0;
    case CommandLine::Outcome::Refused:
      return kRefusedExitCode;
    case CommandLine::Outcome::Run:
      break;
  }
  SessionRecording replay;
  bool replaying = false;
  if (!options.app.inputScriptPath.empty() && !ApplyRecording(args, options, replay, replaying)) return kRefusedExitCode;
  if (options.sandbox && !options.sandboxSample.empty()) {
    bool known = false;
    std::string names;
    for (const hush::SandboxSample& s : hush::Sandbox::Samples()) {
      known = known || s.name == options.sandboxSample;
      names += (names.empty() ? "" : ", ") + s.name;
    }
    if (!known) {
      std::fprintf(stderr, "hushrooms: --sandbox: no sample named %s (there are: %s)\n",
                   hush::QuoteForLog(options.sandboxSample).c_str(), names.c_str());
      return kRefusedExitCode;
    }
  }
  if (!options.mapPath.empty()) {
    std::vector<std::string> problems;
    if (!MapOverride::Load(options.mapPath, problems)) {
      for (const std::string& p : problems) std::fprintf(stderr, "hushrooms: --map: %s\n", p.c_str());
      return kRefusedExitCode;
    }
  }

  hush::Engine engine;
  if (options.seeded) hush::Random::InitState(options.seed);
  bool scratchDataDir = false;
  if (replaying && !replay.PrepareDataFolder(options.dataDir, scratchDataDir)) return 1;
#ifdef __EMSCRIPTEN__
  // The page keeps this folder in the browser's storage (web/pre.js); a window has no place
  // to remember on a page.
  if (options.dataDir.empty()) options.dataDir = "/persistent";
  options.app.rememberWindow = false;
#endif
  if (options.dataDir.empty()) {
    // The user's data folder ($XDG_DATA_HOME/hushrooms/hushrooms/ on Linux).
    if (char* pref = SDL_GetPrefPath("hushrooms", "hushrooms")) {
      options.dataDir = pref;
      SDL_free(pref);
    }
  }
  if (!options.dataDir.empty()) hush::Settings::Open(options.dataDir);
  if (replaying) replay.RunClockFromStart();
  if (!options.recordPath.empty()) {
    SessionRecording made{.build = SessionRecording::ThisBuild(),
                          .seed = options.seeded ? std::to_string(options.seed) : "default",
                          .size = std::to_string(options.app.width) + "x" + std::to_string(options.app.height),
                          .options = RecordedOptions(args),
                          .stored = hush::Settings::Values(),
                          .clockTicks = replaying ? replay.clockTicks : hush::LocalClock::NowTicks()};
    // The recording's own clock runs as its replay's will.
    made.RunClockFromStart();
    options.app.recordPath = options.recordPath;
    options.app.recordHeader = made.HeaderLines();
    AnnounceRecordingOnCrash(options.recordPath);
  }
  // A headless run is a device that is online unless told otherwise, so test machines without
  // a network still get past the start-up loader's connection gate.
  if (!options.language.empty()) Texts::SetOverride(options.language);
  hush::Reachability::SetOffline(options.offline);
  hush::Reachability::SetForcedOnline(options.app.headless && !options.offline);
#ifdef __EMSCRIPTEN__
  // In the browser everything the game needs, its house ads included, is in the page's cached
  // files: an installed page plays with no network, so the connection gates (start-up, mode
  // start) stay open offline.
  hush::Reachability::SetForcedOnline(!options.offline);
#endif
  options.ads.offline = options.offline;
  if (options.seeded) options.ads.seed = options.seed;
  hush::ConfigureAdNetwork(options.ads);
  // Sound opens once the display is known to work, so a machine without one hears about that
  // first, not about its sound card.
  options.app.onStart = [headless = options.app.headless] { hush::Audio::Open(!headless); };
  engine.onApplicationPause.Subscribe([](bool paused) { hush::Audio::SetPaused(paused); });
  // Scenes are built at the size asked for; a window's real pixel size follows before frame one.
  hush::Screen::width = options.app.width;
  hush::Screen::height = options.app.height;
  if (options.sandbox) {
    std::string only = options.sandboxSample;
    hush::SceneManager::Register(0, "Sandbox", [only] { hush::Sandbox::Build(only); });
  } else {
    GameScenes::RegisterAll();
    StartupReport::LogWhenMenuShows();
    MapReloadKey::Install();
    if (!options.openPanel.empty()) PanelOpener::OpenWhenMenuShows(options.openPanel, RefuseLater);
    // With --autoplay, --play only names the mode the bot plays; the bot taps its card itself.
    if (options.playMode >= 0 && options.autoplayRuns == 0) {
      ModePlayer::PlayWhenMenuShows(static_cast<int>(options.playMode), RefuseLater);
    }
    // A game that cannot start shows why and waits for the player; a run nobody watches, or a
    // bot, has nothing to wait for.
    if (options.app.headless || options.autoplayRuns > 0) {
      GameScenes::WhenCannotStart([](const std::string&) { hush::App::RequestExit(1); });
    }
  }
  std::unique_ptr<AutoplaySession> autoplay;
  if (options.autoplayRuns > 0 && !options.sandbox) {
    AutoplayOptions bot{.runs = static_cast<int>(options.autoplayRuns),
                        .mode = static_cast<int>(options.playMode),
                        .ads = options.ads.fill,
                        .seed = options.seeded ? options.seed : 1};
    autoplay = std::make_unique<AutoplaySession>(bot, AutoplaySession::Outputs{options.reportPath, options.heatmapPath});
    autoplay->Start();
    AutoplaySession* session = autoplay.get();
    options.app.finished = [session] { return session->Finished(); };
  }
  hush::SceneManager::LoadScene(0);
  int rc = hush::App::Run(engine, options.app);
  if (autoplay) {
    int played = autoplay->Finish();
    if (rc == 0) rc = played;
  }
  if (!options.stateOut.empty() && !StateSnapshot::Write(options.stateOut) && rc == 0) rc = 1;
  hush::Audio::Close();
  if (rc == 0 && options.app.headless) hush::Log::Info("Ran headless to the end");
  hush::Settings::Close();
  if (scratchDataDir) SessionRecording::RemoveScratchFolder(options.dataDir);
  return rc;
}
