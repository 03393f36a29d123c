// Frame-loop cost with many objects, and crash safety of the settings store.
//
//   bench_core [--trials N]
//
// Prints "figure" lines: core_frame_1k, core_frame_10k (µs per frame, median of runs),
// core_frame_game_shape_us (the frame loop with objects as a level holds them), settings_crash_trials,
// settings_torn_files and settings_values_lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "bench/core/SettingsLoss.h"

using namespace hush;

namespace {

constexpr int kFramesPerRun = 200;
constexpr int kRuns = 9;
constexpr int kSettingsKeys = 24;
// A level's shape: about 4,000 components, one in fifty with an Update of its own, half of them
// on objects that stay hidden (closed panels, pooled effects) or switched off, so they never start.
constexpr int kGameShapeComponents = 4000;
constexpr int kGameShapeUpdateEvery = 50;

class Spinner : public Component {
 public:
  float angle = 0.0f;
  int ticks = 0;
  void Update() override { angle += 0.5f; }
  Routine Count() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double FrameMicros(int objects) {
  std::vector<double> runs;
  for (int r = 0; r < kRuns; ++r) {
    Engine engine;
    for (int i = 0; i < objects; ++i) {
      auto* s = GameObject::Create("o")->AddComponent<Spinner>();
      s->StartRoutine(s->Count());
    }
    engine.Step(1.0f / 60.0f);  // Start calls happen in the first frame
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFramesPerRun; ++f) engine.Step(1.0f / 60.0f);
    auto t1 = std::chrono::steady_clock::now();
    runs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kFramesPerRun);
  }
  return Median(runs);
}

// A component with no per-frame hook, as most of a level's are (colliders, renderers, data).
class Still : public Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

double GameShapeFrameMicros() {
  std::vector<double> runs;
  for (int r = 0; r < kRuns; ++r) {
    Engine engine;
    GameObject* hidden = GameObject::Create("Closed panel");
    hidden->SetActive(false);
    for (int i = 0; i < kGameShapeComponents; ++i) {
      const bool neverStarts = i % 2 == 1;
      GameObject* go = GameObject::Create("o", neverStarts && i % 4 == 1 ? &hidden->transform() : nullptr);
      Component* c = i % kGameShapeUpdateEvery == 0 ? static_cast<Component*>(go->AddComponent<Spinner>())
                                                    : go->AddComponent<Still>();
      if (neverStarts && i % 4 == 3) c->SetEnabled(false);
    }
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);  // the first Updates find out which components have none
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFramesPerRun; ++f) engine.Step(1.0f / 60.0f);
    auto t1 = std::chrono::steady_clock::now();
    runs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kFramesPerRun);
  }
  return Median(runs);
}

// "k<n>". Appended rather than built with "k" + std::to_string(k): g++ 12 at -O3 reports a false
// overlap (-Wrestrict) in that operator once it is inlined here.
std::string KeyName(int k) {
  std::string name(1, 'k');
  name += std::to_string(k);
  return name;
}

// The child saves generation after generation until it is killed.
[[noreturn]] void Writer(const std::filesystem::path& dir) {
  Settings::Open(dir);
  for (int gen = Settings::GetInt("k0", 0) + 1;; ++gen) {
    for (int k = 0; k < kSettingsKeys; ++k) Settings::SetInt(KeyName(k), gen);
    Settings::SetString("stamp", std::string(64 + gen % 64, 'x'));  // sizes vary from save to save
    Settings::Save();
  }
}

// A surviving file is good when it reads back and holds one generation throughout.
bool SurvivorIsWhole(const std::filesystem::path& dir, int& generation) {
  std::map<std::string, Settings::Value> values;
  std::string error;
  if (Settings::ReadFile(dir / "settings.json", values, error) != Settings::FileState::Clean) return false;
  if (values.size() != kSettingsKeys + 1) return false;
  generation = std::get<int>(values["k0"]);
  for (int k = 1; k < kSettingsKeys; ++k) {
    auto* v = std::get_if<int>(&values[KeyName(k)]);
    if (!v || *v != generation) return false;
  }
  return true;
}

void CrashTrials(int trials, int& ran, int& torn) {
  auto dir = std::filesystem::temp_directory_path() / ("hush-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // A first complete file, as a game that has run before leaves it.
    std::map<std::string, Settings::Value> start;
    for (int k = 0; k < kSettingsKeys; ++k) start[KeyName(k)] = 0;
    start["stamp"] = std::string(64, 'x');
    Settings::WriteFile(dir / "settings.json", start);
  }
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> killAfterMicros(200, 20000);
  int lastGeneration = 0;
  for (int t = 0; t < trials; ++t) {
    pid_t pid = ::fork();
    if (pid == 0) Writer(dir);
    ::usleep(static_cast<useconds_t>(killAfterMicros(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ++ran;
    int generation = -1;
    if (!SurvivorIsWhole(dir, generation) || generation < lastGeneration) {
      ++torn;
      std::fprintf(stderr, "trial %d: torn or stale file (generation %d)\n", t, generation);
    } else {
      lastGeneration = generation;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  // At least a thousand kills: a rare window in the save sequence must show up here.
  int trials = 1000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--trials") trials = std::atoi(argv[i + 1]);
  }
  double f1k = FrameMicros(1000);
  double f10k = FrameMicros(10000);
  double gameShape = GameShapeFrameMicros();
  std::printf("frame with 1,000 objects (component + routine each): %.1f us\n", f1k);
  std::printf("frame with 10,000 objects: %.1f us (x%.1f for x10 objects)\n", f10k, f10k / f1k);
  std::printf("frame with %d components, one in %d with an Update, half never started: %.1f us\n",
              kGameShapeComponents, kGameShapeUpdateEvery, gameShape);
  int ran = 0, torn = 0;
  CrashTrials(trials, ran, torn);
  std::printf("settings writer killed at random moments: %d trials, %d torn files\n", ran, torn);
  const int valuesLost = SettingsValuesLost();
  std::printf("figure core_frame_1k %.1f us goal <= 50\n", f1k);
  std::printf("figure core_frame_10k %.1f us goal <= 500\n", f10k);
  std::printf("figure core_frame_game_shape_us %.1f us goal <= 15\n", gameShape);
  std::printf("figure settings_crash_trials %d count goal >= 1000\n", ran);
  std::printf("figure settings_torn_files %d count goal <= 0\n", torn);
  std::printf("figure settings_values_lost %d count goal <= 0\n", valuesLost);
  return torn == 0 && valuesLost == 0 ? 0 : 1;
}
