// The automatic player's figures, measured on the game binary as a player would run it:
//
//   autoplay_speedup                game seconds of levels played per processor second of the
//                                   session, headless (the median of several sessions)
//   autoplay_peak_rss_mb            the peak resident memory of a session of 100 runs
//   autoplay_rss_growth_kb_per_run  how much more a session of 320 runs peaks at than one of 120
//                                   runs on the same seed, per extra run, in anonymous memory (the
//                                   heap and the game's own mappings; the median of three pairs)
//
// Each session is a fresh process on a fresh device (one that has seen the tutorial); the game
// runs on one thread, so one core. The seconds of the levels come from the session's report (the
// menus between them and the start-up do not count as play, but the processor time they take
// does); processor time rather than the wall clock, since a shared machine makes a process wait
// for a core.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Speed: several short sessions on different seeds, so one unlucky layout does not decide.
constexpr int kSpeedSessions = 5;
constexpr int kSpeedRuns = 12;
// Memory: one long session, and pairs of a short and a long one on one seed for the growth from
// run to run. Both are past the first hundred runs, by which the twelve layouts and their
// monsters have all been played and the caches of maps, art and clips have filled (sessions of 100
// and 220 runs peak alike; one of 20 peaks about a megabyte lower, which is no leak). The growth is read from
// anonymous memory: the resident total also counts the pages of the libraries and files the game
// reads, which the kernel drops and reads again as the machine's other work needs them (two
// identical 20-run sessions peaked 0.7 MB apart); and from the median of three pairs.
constexpr int kMemoryRuns = 100;
constexpr int kGrowthShortRuns = 120;
constexpr int kGrowthLongRuns = 320;
constexpr int kGrowthPairs = 3;
constexpr auto kSampleInterval = std::chrono::milliseconds(20);
constexpr int kMemorySeed = 7;
constexpr double kSpeedGoal = 250.0;
constexpr double kMemoryGoalMb = 96.0;
constexpr double kGrowthGoalKbPerRun = 1.0;

struct Session {
  bool ok = false;
  double gameSeconds = 0.0;   // the whole session, menus included
  double levelSeconds = 0.0;  // the runs' own seconds, from the report
  double wallSeconds = 0.0;
  double peakRssMb = 0.0;
  double peakAnonymousMb = 0.0;  // sampled while it runs
  double cpuSeconds = 0.0;
};

// The process's anonymous resident memory now, in KB (0 when it cannot be read).
long AnonymousKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Anonymous:", 0) == 0) return std::strtol(line.c_str() + 10, nullptr, 10);
  }
  return 0;
}

// Runs one session of the game binary: its output goes to a file, read back for the game seconds.
Session Play(int runs, int seed) {
  Session s;
  fs::path dir = fs::temp_directory_path() / ("hush_bench_autoplay_" + std::to_string(getpid()) + "_" + std::to_string(seed));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.json") << "{\"IsTuto\": 1}";
  fs::path out = dir / "out.txt";
  fs::path report = dir / "report.json";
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
          "--ads", "never", "--data-dir", data.c_str(), "--report", report.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0) return s;
  long peakAnonymousKb = 0;
  pid_t done = 0;
  while ((done = wait4(child, &status, WNOHANG, &usage)) == 0) {
    peakAnonymousKb = std::max(peakAnonymousKb, AnonymousKb(child));
    std::this_thread::sleep_for(kSampleInterval);
  }
  if (done != child) return s;
  s.peakAnonymousMb = static_cast<double>(peakAnonymousKb) / 1024.0;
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
  // Every run of the report holds "seconds": its length in game seconds; no other key is named so.
  std::ifstream reportIn(report);
  std::string text((std::istreambuf_iterator<char>(reportIn)), std::istreambuf_iterator<char>());
  const std::string key = "\"seconds\":";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
    s.levelSeconds += std::strtod(text.c_str() + at + key.size(), nullptr);
  }
  s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && s.gameSeconds > 0.0 && s.levelSeconds > 0.0 && s.cpuSeconds > 0.0;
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
    speeds.push_back(s.levelSeconds / s.cpuSeconds);
    std::printf("session %d: %d runs, %.1f game seconds (%.1f of them in levels) in %.2f processor seconds "
                "(%.0f level seconds a processor second), %.2f wall seconds\n",
                i + 1, kSpeedRuns, s.gameSeconds, s.levelSeconds, s.cpuSeconds, speeds.back(), s.wallSeconds);
  }
  std::sort(speeds.begin(), speeds.end());
  Session memory = Play(kMemoryRuns, kMemorySeed);
  if (!memory.ok) return 1;
  std::printf("memory session: %d runs, %.1f game seconds in %.2f wall seconds, peak %.1f MB resident\n", kMemoryRuns,
              memory.gameSeconds, memory.wallSeconds, memory.peakRssMb);
  std::vector<double> growths;
  for (int pair = 0; pair < kGrowthPairs; ++pair) {
    Session shortRun = Play(kGrowthShortRuns, kMemorySeed);
    Session longRun = Play(kGrowthLongRuns, kMemorySeed);
    if (!shortRun.ok || !longRun.ok) return 1;
    growths.push_back((longRun.peakAnonymousMb - shortRun.peakAnonymousMb) * 1024.0 /
                      (kGrowthLongRuns - kGrowthShortRuns));
    std::printf("growth: %d runs peak at %.1f MB resident, %.1f MB anonymous; %d runs at %.1f MB, %.1f MB\n",
                kGrowthShortRuns, shortRun.peakRssMb, shortRun.peakAnonymousMb, kGrowthLongRuns, longRun.peakRssMb,
                longRun.peakAnonymousMb);
  }
  std::sort(growths.begin(), growths.end());
  const double growthKb = growths[growths.size() / 2];
  std::printf("figure autoplay_speedup %.0f x goal >= %.0f\n", speeds[speeds.size() / 2], kSpeedGoal);
  std::printf("figure autoplay_peak_rss_mb %.1f MB goal <= %.0f\n", memory.peakRssMb, kMemoryGoalMb);
  std::printf("figure autoplay_rss_growth_kb_per_run %.2f KB goal <= %.0f\n", growthKb, kGrowthGoalKbPerRun);
  return 0;
}
