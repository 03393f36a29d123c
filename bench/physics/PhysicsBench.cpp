// Physics frame cost in a level-sized world: hundreds of wall colliders that never move, a few
// characters walking among them by hand, and trigger areas they pass through.
//
// Prints "figure" lines: physics_walls400_frame (µs per frame, median of runs) and
// physics_walls400_contacts (trigger entries seen over the timed frames, a check that the
// characters really touch things).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace hush;

namespace {

constexpr int kWallsX = 20;
constexpr int kWallsY = 20;  // 400 walls
constexpr float kWallSpacingUnits = 1.5f;
constexpr int kWalkers = 12;
constexpr int kTriggers = 24;
constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 300;
constexpr int kRuns = 7;
constexpr float kFrameSeconds = 1.0f / 60.0f;

int gEntries = 0;

class EntryCounter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D*) override { ++gEntries; }
};

// Walks a circle through the walls, moved by hand as the game's characters are.
class Walker : public Component {
 public:
  float phase = 0.0f;
  void Update() override {
    phase += kFrameSeconds * 0.4f;
    float r = 6.0f + 3.0f * std::sin(phase * 1.7f);
    transform().localPosition = {15.0f + r * std::cos(phase), 15.0f + r * std::sin(phase), 0.0f};
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double FrameMicros() {
  std::vector<double> runs;
  for (int r = 0; r < kRuns; ++r) {
    Engine engine;
    // Walls are parts of a level layout object, as a loaded level builds them.
    GameObject* level = GameObject::Create("Level");
    for (int y = 0; y < kWallsY; ++y) {
      for (int x = 0; x < kWallsX; ++x) {
        GameObject* wall = GameObject::Create("Wall", &level->transform());
        wall->transform().localPosition = {x * kWallSpacingUnits, y * kWallSpacingUnits, 0.0f};
        wall->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
      }
    }
    for (int i = 0; i < kTriggers; ++i) {
      GameObject* area = GameObject::Create("Trigger", &level->transform());
      area->transform().localPosition = {0.75f + 1.5f * (i % 6) * 3.0f,
                                         0.75f + 1.5f * (i / 6) * 5.0f, 0.0f};
      auto* box = area->AddComponent<BoxCollider2D>();
      box->size = {1.0f, 1.0f};
      box->isTrigger = true;
    }
    for (int i = 0; i < kWalkers; ++i) {
      GameObject* walker = GameObject::Create("Walker");
      walker->AddComponent<Rigidbody2D>()->fixedRotation = true;
      walker->AddComponent<CircleCollider2D>()->radius = 0.3f;
      walker->AddComponent<Walker>()->phase = i * 0.52f;
      walker->AddComponent<EntryCounter>();
    }
    for (int f = 0; f < kWarmUpFrames; ++f) engine.Step(kFrameSeconds);
    gEntries = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kTimedFrames; ++f) engine.Step(kFrameSeconds);
    auto t1 = std::chrono::steady_clock::now();
    runs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kTimedFrames);
  }
  return Median(runs);
}

}  // namespace

int main() {
  double micros = FrameMicros();
  std::printf("figure physics_walls400_frame %.1f us goal <= 100\n", micros);
  std::printf("figure physics_walls400_contacts %d count goal >= 1\n", gEntries);
  return 0;
}
