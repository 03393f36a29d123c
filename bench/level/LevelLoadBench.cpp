#include "bench/level/LevelLoadBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/GridGraph.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/scenes/GameTemplates.h"
#include "bench/level/Median.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLoadRuns = 9;
constexpr double kLoadGoalMs = 30.0;
constexpr double kScanGoalMs = 5.0;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

}  // namespace

bool ReportLevelLoadFigures() {
  hush::Engine engine;
  GameTemplates::RegisterAll();
  // The largest map by cells.
  std::string largest;
  int cells = 0;
  for (const std::string& stem : LevelMapNames::ShippedMaps()) {
    LevelMap map;
    std::string error;
    if (!LevelMap::ReadAsset(stem, map, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    if (map.width * map.height > cells) {
      cells = map.width * map.height;
      largest = stem;
    }
  }
  // The first build decodes the art; later ones find it loaded, as a replay or the next level
  // does (each new layout replaces the one before at the end of its frame, as in the game).
  std::vector<double> loads, scans;
  double cold = 0.0;
  for (int run = 0; run <= kLoadRuns; ++run) {
    auto t0 = Clock::now();
    LevelMap map;
    std::string error;
    if (!LevelMap::ReadAsset(largest, map, error)) return false;
    hush::GameObject* root = LevelBuilder::Build(map, "Level/" + largest);
    auto* grid = root->GetComponent<hush::GridGraph>();
    auto t1 = Clock::now();
    // The older layout goes at the end of this frame, before the new grid scans (untimed: the
    // game does the same between the two frames it waits).
    grid->Scan();  // so that the grid's own first frame does not scan again inside the step
    engine.Step(1.0f / 60.0f);
    auto t2 = Clock::now();
    grid->Scan();
    auto t3 = Clock::now();
    double ms = Ms(t0, t1) + Ms(t2, t3);
    if (run == 0) {
      cold = ms;
    } else {
      loads.push_back(ms);
      scans.push_back(Ms(t2, t3));
    }
  }
  std::printf("largest map %s: %d cells; first build with the art decoded %.1f ms; median of %d builds\n",
              largest.c_str(), cells, cold, kLoadRuns);
  std::printf("figure level_load_ms %.2f ms goal <= %.0f\n", Median(loads), kLoadGoalMs);
  std::printf("figure level_grid_scan_ms %.2f ms goal <= %.0f\n", Median(scans), kScanGoalMs);
  return true;
}
