// Frame cost of many running float tweens, and proof that running tweens allocate nothing.
//
// Each round starts N generic float tweens of 1 s with the default out-quad easing, each with
// a tag and a completion callback, then steps the engine at 60 frames per second and times
// every frame while all N run. Allocations are counted over the stepped frames, the frame in
// which all N complete included.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

std::atomic<long> gAllocations{0};

void* CountedAlloc(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
  return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kTweenSeconds = 1.0f;
// Frames in which every tween of a round is still running (the 60th completes them).
constexpr int kRunningFrames = 59;

struct Result {
  double medianMicros = 0.0;
  long allocations = 0;
  int frames = 0;
  bool correct = true;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

Result Run(int count, int rounds) {
  Result r;
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(rounds) * kRunningFrames);  // no bench allocation in the count
  hush::Engine engine;
  std::vector<float> values(count);
  int completed = 0;
  for (int round = 0; round < rounds; ++round) {
    std::fill(values.begin(), values.end(), 0.0f);
    completed = 0;
    for (int i = 0; i < count; ++i) {
      float* p = &values[i];
      hush::Tweens::To([p] { return *p; }, [p](float v) { *p = v; }, 1.0f, kTweenSeconds)
          .SetId(&values)
          .OnComplete([&completed] { ++completed; });
    }
    long before = gAllocations.load();
    for (int f = 0; f < kRunningFrames; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Step(kFrameSeconds);
      auto t1 = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    engine.Step(kFrameSeconds);  // the frame in which every tween completes
    r.allocations += gAllocations.load() - before;
    r.frames += kRunningFrames + 1;
    r.correct = r.correct && completed == count && hush::Tweens::ActiveCount() == 0 &&
                std::all_of(values.begin(), values.end(), [](float v) { return v == 1.0f; });
  }
  r.medianMicros = Median(micros);
  return r;
}

// The same maths without any bookkeeping: what the frame would cost at the very least.
double BareLoopMicros(int count) {
  std::vector<float> from(count, 0.0f), to(count, 1.0f), values(count, 0.0f);
  std::vector<double> micros;
  double elapsed = 0.0;
  for (int f = 0; f < kRunningFrames; ++f) {
    elapsed += kFrameSeconds;
    auto t0 = std::chrono::steady_clock::now();
    float p = static_cast<float>(elapsed / kTweenSeconds);
    for (int i = 0; i < count; ++i) {
      float e = p * (2.0f - p);
      values[i] = from[i] + (to[i] - from[i]) * e;
    }
    auto t1 = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  volatile float sink = values[count / 2];
  (void)sink;
  return Median(micros);
}

}  // namespace

int main() {
  struct Load {
    const char* name;
    int count;
    int rounds;
    double goal;
  };
  const Load loads[] = {
      {"tween_frame_1k", 1000, 40, 15.0},
      {"tween_frame_10k", 10000, 12, 125.0},
      {"tween_frame_100k", 100000, 4, 1500.0},
  };
  long allocations = 0;
  int frames = 0;
  bool correct = true;
  std::vector<double> medians;
  for (const Load& load : loads) {
    Result r = Run(load.count, load.rounds);
    medians.push_back(r.medianMicros);
    allocations += r.allocations;
    frames += r.frames;
    correct = correct && r.correct;
    std::printf("%-18s %7d tweens  median %9.2f us/frame  %6.2f ns/tween  (bare loop %8.2f us)\n",
                load.name, load.count, r.medianMicros, r.medianMicros * 1000.0 / load.count,
                BareLoopMicros(load.count));
  }
  if (!correct)
    std::printf("error: a round did not land every tween exactly on 1 with one callback each\n");
  for (size_t i = 0; i < std::size(loads); ++i) {
    std::printf("figure %s %.2f us goal <= %.0f\n", loads[i].name, medians[i], loads[i].goal);
  }
  std::printf("figure tween_allocs_per_frame %.3f allocs goal <= 0\n",
              frames ? static_cast<double>(allocations) / frames : 0.0);
  return correct ? 0 : 1;
}
