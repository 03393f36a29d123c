// A level played in a window without a graphics card: the share of one processor the game takes
// while the automatic player walks a level at normal speed, drawn by our own rasteriser.
//
//   window_level_cpu_percent        processor time over wall time, in per cent of one core, from
//                                   the moment the player starts moving (the median of several
//                                   sessions)
//   window_resize_storm_growth_mb   how much more memory the game holds after its window was
//                                   resized 1,200 times (through many sizes) than before
//
// The window opens on a virtual display (Xvfb, which scripts/install-deps bench installs) of its
// own, so no real display is needed or disturbed. It has no GL driver of a graphics card, so the
// game takes its software path, as a machine without one does.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef HUSH_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSessions = 3;
constexpr double kMeasureSeconds = 8.0;
constexpr double kStartTimeoutSeconds = 30.0;
constexpr double kCpuGoalPercent = 15.0;
// The log line of a level whose player has started to walk.
constexpr const char* kLevelPlaying = "PlayerStartMove";
constexpr const char* kSoftwarePath = "Renderer: our software rasteriser";
constexpr int kStormResizes = 1200;
constexpr int kStormPauseMicros = 8000;
constexpr double kSettleSeconds = 2.0;
// Long enough for the game to drop what only the sizes passed through needed (texts and fonts
// unused for five seconds).
constexpr double kAfterStormSeconds = 8.0;
constexpr double kStormGoalMb = 16.0;

pid_t Spawn(const std::vector<std::string>& args, const fs::path& out, const std::string& display) {
  std::fflush(stdout);
  pid_t child = fork();
  if (child != 0) return child;
  std::FILE* f = std::freopen(out.c_str(), "w", stdout);
  if (!f || dup2(fileno(f), STDERR_FILENO) < 0) _exit(127);  // the log goes to stderr
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

void Stop(pid_t child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The process's user and system time so far, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1.0;
  std::vector<std::string> fields;
  size_t at = close + 2;
  while (at < text.size()) {
    size_t space = text.find(' ', at);
    fields.push_back(text.substr(at, space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  // Fields from the state on: utime and stime are the 12th and 13th.
  if (fields.size() < 13) return -1.0;
  return (std::strtod(fields[11].c_str(), nullptr) + std::strtod(fields[12].c_str(), nullptr)) / sysconf(_SC_CLK_TCK);
}

// The process's resident memory now, in MB (-1 when it has gone).
double ResidentMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return -1.0;
}

bool WaitFor(const std::function<bool()>& done, double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

// One session: the bot's first level, measured from its first steps.
double Session(const std::string& display, const fs::path& dir, int seed, std::string& why) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.json") << "{\"IsTuto\": 1}";
  fs::path log = dir / "out.txt";
  pid_t game = Spawn({HUSH_GAME_BINARY, "--autoplay", "3", "--seed", std::to_string(seed), "--ads", "never",
                      "--data-dir", dir.string(), "--size", "960x540"},
                     log, display);
  bool playing = WaitFor([&] { return ReadAll(log).find(kLevelPlaying) != std::string::npos; }, kStartTimeoutSeconds);
  if (!playing) {
    Stop(game);
    why = "the level did not start within " + std::to_string(static_cast<int>(kStartTimeoutSeconds)) + " s; see " +
          log.string();
    return -1.0;
  }
  double cpu0 = CpuSeconds(game);
  auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
  double cpu1 = CpuSeconds(game);
  double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  Stop(game);
  if (ReadAll(log).find(kSoftwarePath) == std::string::npos) {
    why = "the game did not take the software path; see " + log.string();
    return -1.0;
  }
  if (cpu0 < 0.0 || cpu1 < 0.0) {
    why = "the game ended before the measurement did; see " + log.string();
    return -1.0;
  }
  fs::remove_all(dir);
  return 100.0 * (cpu1 - cpu0) / wall;
}

#ifdef HUSH_HAVE_X11
// The game's window: on a display of our own, the largest window shown at the top.
Window FindGameWindow(Display* x) {
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr, best = 0;
  unsigned count = 0;
  long bestArea = 0;
  if (!XQueryTree(x, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput) continue;
    if (static_cast<long>(a.width) * a.height > bestArea) bestArea = static_cast<long>(a.width) * a.height, best = children[i];
  }
  if (children) XFree(children);
  return best;
}

// Resizes the game's window through many sizes, as a player dragging its corner does, and
// returns how many MB more it holds afterwards (settled) than before; negative with `why` set
// when it could not be measured.
double ResizeStorm(const std::string& display, const fs::path& dir, std::string& why) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.json") << "{\"IsTuto\": 1}";
  fs::path log = dir / "out.txt";
  pid_t game = Spawn({HUSH_GAME_BINARY, "--autoplay", "3", "--seed", "1", "--ads", "never", "--data-dir",
                      dir.string(), "--size", "960x540"},
                     log, display);
  Display* x = XOpenDisplay(display.c_str());
  // An error (a window gone between looking it up and resizing it) is counted, not fatal.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Window window = 0;
  // Looked up once the level plays: the game may open and close a window of its own while it
  // chooses a renderer.
  bool shown = x && WaitFor([&] { return ReadAll(log).find(kLevelPlaying) != std::string::npos; }, kStartTimeoutSeconds) &&
               WaitFor([&] { return (window = FindGameWindow(x)) != 0; }, kStartTimeoutSeconds);
  if (!shown) {
    if (x) XCloseDisplay(x);
    Stop(game);
    why = "the game's window or level did not show; see " + log.string();
    return -1.0;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
  const double before = ResidentMb(game);
  for (int i = 0; i < kStormResizes; ++i) {
    // Sizes from 480 x 270 to about 1,280 x 800, a different one each time.
    XResizeWindow(x, window, 480 + (i * 37) % 800, 270 + (i * 23) % 530);
    XFlush(x);
    std::this_thread::sleep_for(std::chrono::microseconds(kStormPauseMicros));
  }
  XResizeWindow(x, window, 960, 540);
  XSync(x, False);
  std::this_thread::sleep_for(std::chrono::duration<double>(kAfterStormSeconds));
  const double after = ResidentMb(game);
  XCloseDisplay(x);
  Stop(game);
  if (before < 0.0 || after < 0.0) {
    why = "the game ended during the resize storm; see " + log.string();
    return -1.0;
  }
  std::printf("resize storm: %.1f MB resident before %d resizes, %.1f MB after\n", before, kStormResizes, after);
  fs::remove_all(dir);
  return std::max(0.0, after - before);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // --storm: only the resize storm (while looking into what the game keeps).
  const bool stormOnly = argc > 1 && std::string(argv[1]) == "--storm";
  // A display number no other server holds.
  int number = 90;
  while (number < 200 && fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  const std::string display = ":" + std::to_string(number);
  fs::path dir = fs::temp_directory_path() / ("hush_bench_window_" + std::to_string(getpid()));
  fs::create_directories(dir);
  pid_t server = Spawn({"Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, dir / "xvfb.txt", "");
  if (!WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }, 10.0)) {
    Stop(server);
    std::fprintf(stderr, "bench_window: no virtual display (Xvfb) started; scripts/install-deps bench installs it\n");
    fs::remove_all(dir);
    return 1;
  }
  std::vector<double> percents;
  for (int i = 0; i < (stormOnly ? 0 : kSessions); ++i) {
    std::string why;
    double p = Session(display, dir / ("session" + std::to_string(i)), 1 + i, why);
    if (p < 0.0) {
      Stop(server);
      std::fprintf(stderr, "bench_window: %s\n", why.c_str());
      return 1;
    }
    std::printf("session %d: %.1f %% of a core over %.0f s of the first level\n", i + 1, p, kMeasureSeconds);
    percents.push_back(p);
  }
#ifdef HUSH_HAVE_X11
  std::string why;
  const double growth = ResizeStorm(display, dir / "storm", why);
#endif
  Stop(server);
  fs::remove_all(dir);
  std::sort(percents.begin(), percents.end());
  if (!percents.empty())
    std::printf("figure window_level_cpu_percent %.1f %% goal <= %.0f\n", percents[percents.size() / 2], kCpuGoalPercent);
#ifdef HUSH_HAVE_X11
  if (growth < 0.0) {
    std::fprintf(stderr, "bench_window: %s\n", why.c_str());
    return 1;
  }
  std::printf("figure window_resize_storm_growth_mb %.1f MB goal <= %.0f\n", growth, kStormGoalMb);
#endif
  return 0;
}
