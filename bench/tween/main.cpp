// Frame cost of many running tweens, of the frame in which they all end, and of starting one;
// and proof that running tweens allocate nothing.
//
// Each round starts N tweens of 1 s with the default out-quad easing, each with a tag and a
// completion callback, then steps the engine at 60 frames per second and times every frame
// while all N run, and the frame in which all N complete and call back. Float rounds run
// generic float tweens through a getter and a setter; transform rounds move N game objects
// with LocalMove, as props and panels do. Allocations are counted over the stepped frames, the
// completion frames included.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

// Tweens started per timed batch when timing creation.
constexpr int kStartBatch = 1000;
constexpr int kStartBatches = 60;

struct Result {
  double medianMicros = 0.0;
  double completeMicros = 0.0;  // median of the frames in which every tween ended
  long allocations = 0;
  int frames = 0;
  bool correct = true;
};

double Micros(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

Result Run(int count, int rounds) {
  Result r;
  std::vector<double> micros, completes;
  micros.reserve(static_cast<size_t>(rounds) * kRunningFrames);  // no bench allocation in the count
  completes.reserve(static_cast<size_t>(rounds));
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
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(kFrameSeconds);  // the frame in which every tween completes
    completes.push_back(Micros(t0, std::chrono::steady_clock::now()));
    r.allocations += gAllocations.load() - before;
    r.frames += kRunningFrames + 1;
    r.correct = r.correct && completed == count && hush::Tweens::ActiveCount() == 0 &&
                std::all_of(values.begin(), values.end(), [](float v) { return v == 1.0f; });
  }
  r.medianMicros = Median(micros);
  r.completeMicros = Median(completes);
  return r;
}

// The same rounds with LocalMove tweens on N game objects, each to its own end point.
Result RunTransforms(int count, int rounds) {
  Result r;
  std::vector<double> micros, completes;
  micros.reserve(static_cast<size_t>(rounds) * kRunningFrames);
  completes.reserve(static_cast<size_t>(rounds));
  hush::Engine engine;
  std::vector<hush::Transform*> transforms;
  transforms.reserve(count);
  for (int i = 0; i < count; ++i) transforms.push_back(&hush::GameObject::Create("Moved")->transform());
  engine.Step(kFrameSeconds);  // the objects' own first frame, outside the timing
  auto endOf = [](int i) { return glm::vec3(static_cast<float>(i % 97), 1.0f, 0.0f); };
  int completed = 0;
  for (int round = 0; round < rounds; ++round) {
    completed = 0;
    for (int i = 0; i < count; ++i) {
      transforms[i]->localPosition = glm::vec3(0.0f);
      hush::Tweens::LocalMove(transforms[i], endOf(i), kTweenSeconds).SetId(&transforms).OnComplete([&completed] {
        ++completed;
      });
    }
    long before = gAllocations.load();
    for (int f = 0; f < kRunningFrames; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Step(kFrameSeconds);
      micros.push_back(Micros(t0, std::chrono::steady_clock::now()));
    }
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(kFrameSeconds);
    completes.push_back(Micros(t0, std::chrono::steady_clock::now()));
    r.allocations += gAllocations.load() - before;
    r.frames += kRunningFrames + 1;
    bool landed = true;
    for (int i = 0; i < count; ++i) landed = landed && transforms[i]->localPosition == endOf(i);
    r.correct = r.correct && landed && completed == count && hush::Tweens::ActiveCount() == 0;
  }
  r.medianMicros = Median(micros);
  r.completeMicros = Median(completes);
  return r;
}

struct StartCosts {
  double localMoveNs = 0.0;  // LocalMove with a tag and a completion callback, as game code starts one
  double bareLocalMoveNs = 0.0;
  double floatNs = 0.0;  // a float tween through a getter and a setter, with a tag and a callback
};

// Nanoseconds per tween started, median over batches; each batch is killed before the next,
// so the pool is warm and the active list short, as in play.
StartCosts TimeStarts() {
  hush::Engine engine;
  std::vector<hush::Transform*> transforms;
  for (int i = 0; i < kStartBatch; ++i) transforms.push_back(&hush::GameObject::Create("Moved")->transform());
  std::vector<float> values(kStartBatch, 0.0f);
  int completed = 0;
  engine.Step(kFrameSeconds);
  auto batches = [&](auto&& startOne) {
    std::vector<double> ns;
    for (int b = 0; b < kStartBatches; ++b) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < kStartBatch; ++i) startOne(i);
      auto t1 = std::chrono::steady_clock::now();
      ns.push_back(Micros(t0, t1) * 1000.0 / kStartBatch);
      hush::Tweens::KillAll(false);
      engine.Step(kFrameSeconds);
    }
    return Median(ns);
  };
  StartCosts c;
  c.localMoveNs = batches([&](int i) {
    hush::Tweens::LocalMove(transforms[i], glm::vec3(1.0f, 2.0f, 0.0f), kTweenSeconds)
        .SetId(&transforms)
        .OnComplete([&completed] { ++completed; });
  });
  c.bareLocalMoveNs = batches([&](int i) { hush::Tweens::LocalMove(transforms[i], glm::vec3(1.0f), kTweenSeconds); });
  c.floatNs = batches([&](int i) {
    float* p = &values[i];
    hush::Tweens::To([p] { return *p; }, [p](float v) { *p = v; }, 1.0f, kTweenSeconds)
        .SetId(&values)
        .OnComplete([&completed] { ++completed; });
  });
  return c;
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
  double complete10k = 0.0;
  for (const Load& load : loads) {
    Result r = Run(load.count, load.rounds);
    medians.push_back(r.medianMicros);
    allocations += r.allocations;
    frames += r.frames;
    correct = correct && r.correct;
    if (load.count == 10000) complete10k = r.completeMicros;
    std::printf("%-18s %7d tweens  median %9.2f us/frame  %6.2f ns/tween  (bare loop %8.2f us)  ending frame %9.2f us\n",
                load.name, load.count, r.medianMicros, r.medianMicros * 1000.0 / load.count,
                BareLoopMicros(load.count), r.completeMicros);
  }
  Result moves = RunTransforms(10000, 12);
  allocations += moves.allocations;
  frames += moves.frames;
  correct = correct && moves.correct;
  std::printf("%-18s %7d tweens  median %9.2f us/frame  %6.2f ns/tween  ending frame %9.2f us\n", "local moves",
              10000, moves.medianMicros, moves.medianMicros * 1000.0 / 10000, moves.completeMicros);
  StartCosts starts = TimeStarts();
  std::printf("starting one tween: LocalMove with tag and callback %.1f ns, bare LocalMove %.1f ns, "
              "float with tag and callback %.1f ns\n",
              starts.localMoveNs, starts.bareLocalMoveNs, starts.floatNs);
  if (!correct)
    std::printf("error: a round did not land every tween exactly on its end with one callback each\n");
  for (size_t i = 0; i < std::size(loads); ++i) {
    std::printf("figure %s %.2f us goal <= %.0f\n", loads[i].name, medians[i], loads[i].goal);
  }
  std::printf("figure tween_frame_10k_transforms %.2f us goal <= 125\n", moves.medianMicros);
  std::printf("figure tween_complete_frame_10k %.2f us goal <= 300\n", complete10k);
  std::printf("figure tween_start_ns %.1f ns goal <= 150\n", starts.localMoveNs);
  std::printf("figure tween_allocs_per_frame %.3f allocs goal <= 0\n",
              frames ? static_cast<double>(allocations) / frames : 0.0);
  return correct ? 0 : 1;
}
