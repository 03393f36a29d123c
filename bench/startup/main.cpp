// Start-up as a player gets it: the game binary started headless on a fresh data folder, timed
// from just before the process is created to the moment it reports the end of the first frame
// with the main menu up; its peak resident memory read at that moment. One run first warms the
// file cache (a player's second start; the first after a reboot is the disk's business), then
// the median of the timed runs is reported.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;
// The line the game writes at the end of its first frame with the menu up.
constexpr const char* kMenuLine = "Start-up: the main menu shows";
constexpr const char* kFrames = "100000";  // far past the menu; the run is stopped there
constexpr int kTimeoutSeconds = 30;

struct Run {
  double wallMs = 0.0;
  double peakMb = 0.0;
  double cpuMs = 0.0;
  double ownMs = -1.0;  // what the game's line says, from when its code was loaded
  std::string failure;
};

double Median(std::vector<double> v) {
  if (v.empty()) return -1.0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// VmHWM of a live process, in MiB.
double PeakMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return -1.0;
}

Run StartOnce(const std::string& binary) {
  Run run;
  char tmpl[] = "/tmp/hush_startup_XXXXXX";
  if (!mkdtemp(tmpl)) {
    run.failure = "cannot make a data folder";
    return run;
  }
  const std::string dataDir = tmpl;
  int out[2];
  if (pipe(out) != 0) {
    run.failure = "cannot make a pipe";
    return run;
  }
  const auto t0 = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDERR_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(binary.c_str(), binary.c_str(), "--headless", "--frames", kFrames, "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  if (pid < 0) {
    close(out[0]);
    run.failure = "cannot start a process";
    return run;
  }
  // Read the game's output line by line until the menu line arrives.
  std::string pending;
  char buffer[4096];
  bool seen = false;
  while (!seen) {
    if (std::chrono::duration<double>(Clock::now() - t0).count() > kTimeoutSeconds) break;
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; !seen && (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      const size_t at = line.find(kMenuLine);
      if (at == std::string::npos) continue;
      run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      run.peakMb = PeakMb(pid);
      const size_t comma = line.find(", ", at);
      if (comma != std::string::npos) run.ownMs = std::strtod(line.c_str() + comma + 2, nullptr);
      seen = true;
    }
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  close(out[0]);
  run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  if (!seen) {
    run.failure = "the game ended or went quiet before its menu showed; its last output: " + pending.substr(0, 300);
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : HUSH_GAME_BINARY;
  if (access(binary.c_str(), X_OK) != 0) {
    std::printf("no game binary at %s: build the hushrooms target first\n", binary.c_str());
    return 1;
  }
  Run warm = StartOnce(binary);
  if (!warm.failure.empty()) {
    std::printf("start-up cannot be timed: %s\n", warm.failure.c_str());
    return 1;
  }
  std::vector<double> wall, peak, cpu, own;
  for (int i = 0; i < kRuns; ++i) {
    Run r = StartOnce(binary);
    if (!r.failure.empty()) {
      std::printf("start-up cannot be timed: %s\n", r.failure.c_str());
      return 1;
    }
    wall.push_back(r.wallMs);
    peak.push_back(r.peakMb);
    cpu.push_back(r.cpuMs);
    own.push_back(r.ownMs);
  }
  std::printf("start-up to the first menu frame over %d runs: wall median %.1f ms (min %.1f, max %.1f); "
              "the game's own count %.1f ms; processor %.1f ms; peak resident %.1f MiB\n",
              kRuns, Median(wall), *std::min_element(wall.begin(), wall.end()),
              *std::max_element(wall.begin(), wall.end()), Median(own), Median(cpu), Median(peak));
  std::printf("figure startup_first_menu_frame_ms %.1f ms goal <= 40\n", Median(wall));
  std::printf("figure startup_peak_rss_mb %.1f MB goal <= 32\n", Median(peak));
  return 0;
}
