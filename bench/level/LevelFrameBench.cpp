// The cost of a whole gameplay frame without drawing: input, physics and contacts, characters,
// monsters with their path-finding, animation, tweens and the HUD, on the largest shipped layout
// with its entry's full content (the default content), again with 200 more actors, and on the
// layout whose frame costs most. Beside them, how the engine's physics step compares with the
// physics library's own step inside it, on the default content.
#include "bench/level/LevelFrameBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/Character.h"
#include "game/actors/Enemy.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/actors/Spawning.h"
#include "game/gameplay/ModeParametersCatalogue.h"
#include "game/scenes/GameScenes.h"
#include "bench/level/Median.h"
#include "game/services/Session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 900;
constexpr int kFrameRuns = 5;
// Frames timed on each layout while looking for the costliest one.
constexpr int kSurveyFrames = 300;
constexpr int kExtraActors = 200;
constexpr double kDefaultGoalMicros = 40.0;
constexpr double kHeaviestGoalMicros = 60.0;
constexpr double kCrowdGoalMicros = 300.0;
constexpr double kPhysicsOverheadGoal = 1.5;
// Orders that put the bench's clocks round every other system of the physics stage.
constexpr int kBeforeEverySystem = -1000000;
constexpr int kAfterEverySystem = 1000000;
// Frames the start routine may take to spawn everything.
constexpr int kMaxStartFrames = 600;

// A shipped layout with the first entry that plays it.
struct Layout {
  int entry = -1;
  hush::Template layout;
  size_t cells = 0;
};

// Every shipped layout once, with its first entry and its grid cells.
std::vector<Layout> ShippedLayouts(const std::vector<ModeParameters>& entries) {
  std::vector<Layout> out;
  for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
    for (const hush::Template& layout : entries[e].levelsController) {
      if (std::any_of(out.begin(), out.end(), [&](const Layout& l) { return l.layout.name == layout.name; })) continue;
      hush::TestHarness h;
      GameScenes::RegisterAll();
      hush::GameObject* go = hush::Instantiate(layout);
      h.Step(2);
      auto* grid = go ? go->GetComponentInChildren<hush::GridGraph>() : nullptr;
      out.push_back({e, layout, grid ? grid->nodes.size() : 0});
    }
  }
  return out;
}

// Times the physics stage from outside (every system in it) and adds up the physics library's
// own step times inside it, frame by frame while `counting` is set.
struct PhysicsClock {
  bool counting = false;
  Clock::time_point stageStart;
  double stageMicros = 0.0;
  double libraryMicros = 0.0;

  void Install(hush::Engine& engine) {
    engine.AddSystem(hush::FrameStage::Physics, [this] { stageStart = Clock::now(); }, kBeforeEverySystem);
    engine.AddSystem(
        hush::FrameStage::Physics,
        [this] {
          if (!counting) return;
          stageMicros += std::chrono::duration<double, std::micro>(Clock::now() - stageStart).count();
          // The library times its own step (milliseconds) whether or not anyone asks.
          libraryMicros += 1000.0 * hush::PhysicsWorld::Get().Simulation().GetProfile().step;
        },
        kAfterEverySystem);
  }
};

// A pointer held on the stick and swept round, so the player walks in circles all the time.
void SteerInCircles(hush::TestHarness& h, int frame) {
  const glm::vec2 centre{320.0f, 760.0f};
  float a = frame * 0.02f;
  h.PointerMove(centre + 120.0f * glm::vec2(std::cos(a), std::sin(a)));
}

// Times frames one by one; `player`, when given, adds up how far it walked.
double TimeFrames(hush::TestHarness& h, int& frame, int frames, Character* player = nullptr, float* walked = nullptr) {
  std::vector<double> micros;
  micros.reserve(frames);
  glm::vec3 last = player ? player->transform().position() : glm::vec3(0.0f);
  for (int i = 0; i < frames; ++i, ++frame) {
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
  double physicsStageMicros = 0.0;
  double physicsLibraryMicros = 0.0;
  size_t characters = 0;
  size_t monsters = 0;
  float playerWalked = 0.0f;
};

// What one run times: the default content only over `frames`, or that and then the crowd.
struct RunShape {
  int frames = kTimedFrames;
  bool crowd = true;
};

bool RunOnce(const ModeParameters& entryMode, const Layout& layout, RunShape shape, RunFigures& out) {
  hush::TestHarness h;
  GameScenes::RegisterAll();
  PhysicsClock physics;
  physics.Install(hush::Engine::Get());
  GameController::targetMode = layout.entry;
  hush::SceneManager::LoadScene(GameScenes::kGameplay);
  h.Step(1);
  GameController* gc = Session::Find<GameController>();
  if (!gc) return false;
  // Only this layout for the entry, so every run measures the same level.
  if (layout.entry < static_cast<int>(gc->modeParameters.size()))
    gc->modeParameters[layout.entry].levelsController = {layout.layout};
  const size_t characters = 1 + static_cast<size_t>(entryMode.targetCountAi);
  bool started = h.StepUntil(
      [&] {
        LevelController* level = LevelController::Running();
        return level && level->listCharacter.size() >= characters;
      },
      kMaxStartFrames);
  if (!started) return false;
  LevelController* level = LevelController::Running();
  h.PointerDown({320.0f, 760.0f});
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    SteerInCircles(h, frame);
    h.Step(1);
  }
  Character* player = level->listCharacter.empty() ? nullptr : level->listCharacter[0].Get();
  physics.counting = true;
  out.defaultMicros = TimeFrames(h, frame, shape.frames, player, &out.playerWalked);
  physics.counting = false;
  out.physicsStageMicros = physics.stageMicros;
  out.physicsLibraryMicros = physics.libraryMicros;
  if (!shape.crowd) return true;

  // Half monsters, half companions, as a crowded level would add them.
  for (int i = 0; i < kExtraActors / 2; ++i) AddMonster(*level, gc->bossTweezleBird);
  AddAi(*level, gc->aiPref, kExtraActors / 2);
  for (int i = 0; i < kWarmUpFrames; ++i, ++frame) {
    SteerInCircles(h, frame);
    h.Step(1);
  }
  out.crowdMicros = TimeFrames(h, frame, kTimedFrames);
  out.characters = level->listCharacter.size();
  out.monsters = level->listMonster.size();
  return true;
}

}  // namespace

bool ReportLevelFrameFigures() {
  std::vector<ModeParameters> entries;
  if (!ModeParametersCatalogue::LoadAsset(entries)) return false;
  std::vector<Layout> layouts = ShippedLayouts(entries);
  auto largest = std::max_element(layouts.begin(), layouts.end(),
                                  [](const Layout& a, const Layout& b) { return a.cells < b.cells; });
  if (largest == layouts.end() || largest->cells == 0) {
    std::fprintf(stderr, "level frames: no shipped layout has a grid\n");
    return false;
  }
  auto notStarted = [](const Layout& l) {
    std::fprintf(stderr, "level frames: the level of %s did not start\n", l.layout.name.c_str());
    return false;
  };

  std::vector<double> defaults, crowds, overheads;
  RunFigures f;
  for (int run = 0; run < kFrameRuns; ++run) {
    f = RunFigures{};
    if (!RunOnce(entries[largest->entry], *largest, {}, f)) return notStarted(*largest);
    defaults.push_back(f.defaultMicros);
    crowds.push_back(f.crowdMicros);
    overheads.push_back(f.physicsStageMicros / std::max(f.physicsLibraryMicros, 1e-9));
  }
  std::printf("level frames on %s (entry %d, %zu grid cells), median of %d runs of %d frames; "
              "with the crowd %zu characters and %zu monsters; the player walked %.1f units\n",
              largest->layout.name.c_str(), largest->entry, largest->cells, kFrameRuns, kTimedFrames, f.characters,
              f.monsters, f.playerWalked);
  std::printf("physics on %s, last run: %.1f us a frame in the physics stage, %.1f us of it the library's own step\n",
              largest->layout.name.c_str(), f.physicsStageMicros / kTimedFrames, f.physicsLibraryMicros / kTimedFrames);

  // The costliest layout: a short survey of each, then full runs of the one that cost most.
  const Layout* heaviest = nullptr;
  double heaviestSurvey = -1.0;
  for (const Layout& l : layouts) {
    RunFigures survey;
    if (!RunOnce(entries[l.entry], l, {.frames = kSurveyFrames, .crowd = false}, survey)) return notStarted(l);
    std::printf("  %-24s %6zu cells  %7.1f us a frame (survey of %d frames)\n", l.layout.name.c_str(), l.cells,
                survey.defaultMicros, kSurveyFrames);
    if (survey.defaultMicros > heaviestSurvey) heaviestSurvey = survey.defaultMicros, heaviest = &l;
  }
  std::vector<double> heavies;
  for (int run = 0; run < kFrameRuns; ++run) {
    RunFigures h;
    if (!RunOnce(entries[heaviest->entry], *heaviest, {.crowd = false}, h)) return notStarted(*heaviest);
    heavies.push_back(h.defaultMicros);
  }
  std::printf("the costliest layout is %s (entry %d), median of %d runs of %d frames\n", heaviest->layout.name.c_str(),
              heaviest->entry, kFrameRuns, kTimedFrames);
  std::printf("figure level_frame_default_us %.1f us goal <= %.0f\n", Median(defaults), kDefaultGoalMicros);
  std::printf("figure level_frame_heaviest_us %.1f us goal <= %.0f\n", Median(heavies), kHeaviestGoalMicros);
  std::printf("figure level_frame_200_actors_us %.1f us goal <= %.0f\n", Median(crowds), kCrowdGoalMicros);
  std::printf("figure physics_step_over_box2d %.2f x goal <= %.1f\n", Median(overheads), kPhysicsOverheadGoal);
  return true;
}
