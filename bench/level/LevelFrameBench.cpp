// The cost of a whole gameplay frame without drawing: input, physics and contacts, characters,
// monsters with their path-finding, animation, tweens and the HUD, on the largest shipped layout
// with its entry's full content, and again with 200 more actors.
#include "bench/level/LevelFrameBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/SceneManager.h"
#include "engine/nav/GridGraph.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/Character.h"
#include "game/actors/Enemy.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelControler.h"
#include "game/gameplay/ParametrModeCatalogue.h"
#include "game/scenes/GameScenes.h"
#include "bench/level/Median.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 900;
constexpr int kFrameRuns = 5;
constexpr int kExtraActors = 200;
constexpr double kDefaultGoalMicros = 300.0;
constexpr double kCrowdGoalMicros = 3000.0;
// Frames the start routine may take to spawn everything.
constexpr int kMaxStartFrames = 600;

struct Largest {
  int entry = -1;
  hush::Template layout;
  size_t cells = 0;
};

// The layout with the most grid cells among every entry's layouts, and its entry.
Largest FindLargest(const std::vector<ParametrMode>& entries) {
  Largest best;
  for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
    for (const hush::Template& layout : entries[e].levelsControler) {
      hush::TestHarness h;
      GameScenes::RegisterAll();
      hush::GameObject* go = hush::Instantiate(layout);
      h.Step(2);
      auto* grid = go ? go->GetComponentInChildren<hush::GridGraph>() : nullptr;
      size_t cells = grid ? grid->nodes.size() : 0;
      if (cells > best.cells) best = {e, layout, cells};
    }
  }
  return best;
}

// A pointer held on the stick and swept round, so the player walks in circles all the time.
void SteerInCircles(hush::TestHarness& h, int frame) {
  const glm::vec2 centre{320.0f, 760.0f};
  float a = frame * 0.02f;
  h.PointerMove(centre + 120.0f * glm::vec2(std::cos(a), std::sin(a)));
}

// Times frames one by one; `player`, when given, adds up how far it walked.
double TimeFrames(hush::TestHarness& h, int& frame, Character* player = nullptr, float* walked = nullptr) {
  std::vector<double> micros;
  micros.reserve(kTimedFrames);
  glm::vec3 last = player ? player->transform().position() : glm::vec3(0.0f);
  for (int i = 0; i < kTimedFrames; ++i, ++frame) {
    SteerInCircles(h, frame);
    auto t0 = Clock::now();
    h.Step(1);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    if (player && walked) {
      glm::vec3 now = player->transform().position();
      *walked += glm::distance(last, now);
      last = now;
    }
  }
  return Median(micros);
}

struct RunFigures {
  double defaultMicros = 0.0;
  double crowdMicros = 0.0;
  size_t characters = 0;
  size_t monsters = 0;
  float playerWalked = 0.0f;
};

bool RunOnce(const ParametrMode& entryMode, int entry, const Largest& largest, RunFigures& out) {
  hush::TestHarness h;
  GameScenes::RegisterAll();
  GameController::targetMode = entry;
  hush::SceneManager::LoadScene(GameScenes::kGameplay);
  h.Step(1);
  GameController* gc = GameController::gameController;
  if (!gc) return false;
  // Only the largest layout of the entry, so every run measures the same level.
  if (entry < static_cast<int>(gc->parametrModes.size())) gc->parametrModes[entry].levelsControler = {largest.layout};
  const size_t characters = 1 + static_cast<size_t>(entryMode.targetCountAi);
  bool started = h.StepUntil(
      [&] {
        LevelControler* level = LevelControler::instance;
        return level && level->listCharacter.size() >= characters;
      },
      kMaxStartFrames);
  if (!started) return false;
  LevelControler* level = LevelControler::instance;
  h.PointerDown({320.0f, 760.0f});
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    SteerInCircles(h, frame);
    h.Step(1);
  }
  Character* player = level->listCharacter.empty() ? nullptr : level->listCharacter[0].Get();
  out.defaultMicros = TimeFrames(h, frame, player, &out.playerWalked);

  // Half monsters, half companions, as a crowded level would add them.
  for (int i = 0; i < kExtraActors / 2; ++i) level->AddMonster(gc->bossTweezleBird);
  level->AddAi(gc->aiPref, kExtraActors / 2);
  for (int i = 0; i < kWarmUpFrames; ++i, ++frame) {
    SteerInCircles(h, frame);
    h.Step(1);
  }
  out.crowdMicros = TimeFrames(h, frame);
  out.characters = level->listCharacter.size();
  out.monsters = level->listMonster.size();
  return true;
}

}  // namespace

bool ReportLevelFrameFigures() {
  std::vector<ParametrMode> entries;
  if (!ParametrModeCatalogue::LoadAsset(entries)) return false;
  Largest largest = FindLargest(entries);
  if (largest.entry < 0) {
    std::fprintf(stderr, "level frames: no shipped layout has a grid\n");
    return false;
  }
  std::vector<double> defaults, crowds;
  RunFigures f;
  for (int run = 0; run < kFrameRuns; ++run) {
    f = RunFigures{};
    if (!RunOnce(entries[largest.entry], largest.entry, largest, f)) {
      std::fprintf(stderr, "level frames: the level of %s did not start\n", largest.layout.name.c_str());
      return false;
    }
    defaults.push_back(f.defaultMicros);
    crowds.push_back(f.crowdMicros);
  }
  std::printf("level frames on %s (entry %d, %zu grid cells), median of %d runs of %d frames; "
              "with the crowd %zu characters and %zu monsters; the player walked %.1f units\n",
              largest.layout.name.c_str(), largest.entry, largest.cells, kFrameRuns, kTimedFrames, f.characters, f.monsters,
              f.playerWalked);
  std::printf("figure level_frame_default_us %.1f us goal <= %.0f\n", Median(defaults), kDefaultGoalMicros);
  std::printf("figure level_frame_200_actors_us %.1f us goal <= %.0f\n", Median(crowds), kCrowdGoalMicros);
  return true;
}
