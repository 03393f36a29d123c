// The automatic player's figures, measured on the game binary as a player would run it:
//
//   autoplay_speedup      game seconds played per wall-clock second, headless, on one core
//                         (the median of several sessions)
//   autoplay_peak_rss_mb  the peak resident memory of a session of 100 runs
//
// Each session is a fresh process on a fresh device (one that has seen the tutorial); the game
// runs on one thread, so one core. The game seconds come from its own closing line; the wall
// clock is the bench's, and the session's processor time is printed beside it, since a shared
// machine makes a process wait for a core.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Speed: several short sessions on different seeds, so one unlucky layout does not decide.
constexpr int kSpeedSessions = 5;
constexpr int kSpeedRuns = 12;
// Memory: one long session.
constexpr int kMemoryRuns = 100;
constexpr double kSpeedGoal = 200.0;
constexpr double kMemoryGoalMb = 96.0;

struct Session {
  bool ok = false;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double peakRssMb = 0.0;
  double cpuSeconds = 0.0;
};

// Runs one session of the game binary: its output goes to a file, read back for the game seconds.
Session Play(int runs, int seed) {
  Session s;
  fs::path dir = fs::temp_directory_path() / ("hush_bench_autoplay_" + std::to_string(getpid()) + "_" + std::to_string(seed));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.json") << "{\"IsTuto\": 1}";
  fs::path out = dir / "out.txt";
  std::string runsText = std::to_string(runs), seedText = std::to_string(seed), data = dir.string();
  std::fflush(stdout);
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    std::FILE* f = std::freopen(out.c_str(), "w", stdout);
    if (!f || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    execl(HUSH_GAME_BINARY, HUSH_GAME_BINARY, "--headless", "--autoplay", runsText.c_str(), "--seed", seedText.c_str(),
          "--ads", "never", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return s;
  s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  s.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    // "autoplay: 12 runs in 540.2 game seconds, ..."
    int n = 0;
    double game = 0.0;
    if (std::sscanf(line.c_str(), "autoplay: %d runs in %lf game seconds", &n, &game) == 2) s.gameSeconds = game;
  }
  s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && s.gameSeconds > 0.0;
  if (!s.ok) std::fprintf(stderr, "bench_autoplay: the session with seed %d failed (exit %d); its output is in %s\n", seed,
                          WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.c_str());
  if (s.ok) fs::remove_all(dir);
  return s;
}

}  // namespace

int main() {
  std::vector<double> speeds;
  for (int i = 0; i < kSpeedSessions; ++i) {
    Session s = Play(kSpeedRuns, 101 + i);
    if (!s.ok) return 1;
    speeds.push_back(s.gameSeconds / s.wallSeconds);
    std::printf("session %d: %d runs, %.1f game seconds in %.2f wall seconds (%.0f times real time), %.2f processor seconds\n",
                i + 1, kSpeedRuns, s.gameSeconds, s.wallSeconds, speeds.back(), s.cpuSeconds);
  }
  std::sort(speeds.begin(), speeds.end());
  Session memory = Play(kMemoryRuns, 7);
  if (!memory.ok) return 1;
  std::printf("memory session: %d runs, %.1f game seconds in %.2f wall seconds, peak %.1f MB resident\n", kMemoryRuns,
              memory.gameSeconds, memory.wallSeconds, memory.peakRssMb);
  std::printf("figure autoplay_speedup %.0f x goal >= %.0f\n", speeds[speeds.size() / 2], kSpeedGoal);
  std::printf("figure autoplay_peak_rss_mb %.1f MB goal <= %.0f\n", memory.peakRssMb, kMemoryGoalMb);
  return 0;
}
