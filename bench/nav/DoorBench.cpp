/*
 * Measures, on the largest shipped layout, how long it takes to change one door's grid cells and
 * then answer a path query. MeasureDoorChanges first works each real door through Open and Close
 * to learn which cells it flips. The timed loop then flips those cells directly on the grid, so
 * sliding doors and engine frames stay out of the figures. An early return leaves the timings at
 * -1, which tells the caller that nothing was measured.
 */
#include "bench/nav/DoorBench.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/testing/TestHarness.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/props/Door.h"
#include "game/scenes/GameScenes.h"

namespace hush {

namespace {

using Clock = std::chrono::steady_clock;

// Each door shuts and opens this many times; the queries between are drawn at random.
constexpr int kRoundsPerDoor = 40;
constexpr int kQueries = 256;
// A door slides in well under this.
constexpr int kMaxSlideFrames = 600;

struct Cell {
  int x;
  int y;
};

// Takes the sorted value at index p * n, rounded down: for 10 values p = 0.9 gives index 9, the
// largest. The clamp keeps p = 1 inside the list.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return -1.0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

// The first of several equally large maps wins, and the result is empty when no map could be used.
std::string LargestLayout() {
  std::string best;
  int bestCells = 0;
  for (const std::string& stem : LevelMapNames::ShippedMaps()) {
    auto map = LevelMapLibrary::Get(stem);
    if (map && map->width * map->height > bestCells) {
      best = stem;
      bestCells = map->width * map->height;
    }
  }
  return best;
}

// The snapshot keeps the order of grid.nodes, so two of them can be compared index by index.
std::vector<uint8_t> Walkable(const GridGraph& grid) {
  std::vector<uint8_t> out(grid.nodes.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = grid.nodes[i].walkable ? 1 : 0;
  return out;
}

// Moves the door as a player's use would and waits for it to come to rest.
bool Slide(TestHarness& h, Door& door, bool open) {
  if (open) {
    door.Open();
  } else {
    door.Close();
  }
  return h.StepUntil([&] { return !door._onUpdate; }, kMaxSlideFrames);
}

}  // namespace

DoorFigures MeasureDoorChanges() {
  DoorFigures out;
  Log::SetConsoleLevel(LogLevel::Error);
  TestHarness h;
  GameScenes::RegisterAll();
  out.layout = LargestLayout();
  if (out.layout.empty()) return out;
  GameObject* root = Instantiate(LevelMapNames::TemplateName(out.layout));
  h.Step(2);
  GridGraph* grid = root ? root->GetComponentInChildren<GridGraph>() : nullptr;
  if (!grid || !grid->isScanned()) return out;
  out.cells = static_cast<int>(grid->nodes.size());

  // The cells each door changes, learnt from the door itself: shut it, see what changed, open it.
  std::vector<std::vector<Cell>> doorCells;
  for (Door* door : root->GetComponentsInChildren<Door>(true)) {
    const bool wasOpen = door->opened;
    std::vector<uint8_t> before = Walkable(*grid);
    // A door that is not at rest after kMaxSlideFrames is left out of the figures.
    if (!Slide(h, *door, !wasOpen)) continue;
    std::vector<uint8_t> after = Walkable(*grid);
    std::vector<Cell> cells;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) cells.push_back({grid->nodes[i].x, grid->nodes[i].y});
    }
    // Putting the door back lets the next door be compared against the layout's starting state.
    Slide(h, *door, wasOpen);
    // Doors that change nothing are dropped, since the timed loop reads cells[0].
    if (!cells.empty()) doorCells.push_back(std::move(cells));
  }
  out.doors = static_cast<int>(doorCells.size());
  if (doorCells.empty()) return out;

  GridSearch& search = grid->search();
  std::mt19937 rng(17);
  std::vector<std::pair<glm::ivec2, glm::ivec2>> queries;
  while (static_cast<int>(queries.size()) < kQueries) {
    const GridNode& a = grid->nodes[rng() % grid->nodes.size()];
    const GridNode& b = grid->nodes[rng() % grid->nodes.size()];
    // Both ends are walkable with the doors as they stand now; whether a route joins them is not
    // asked.
    if (a.walkable && b.walkable) queries.push_back({{a.x, a.y}, {b.x, b.y}});
  }
  GridPath path;
  std::vector<double> toggled, alone;
  size_t q = 0;
  for (int round = 0; round < kRoundsPerDoor; ++round) {
    for (const std::vector<Cell>& cells : doorCells) {
      // Two changes in a row are opposite ones, so every round ends with the door's cells as it
      // found them.
      for (int change = 0; change < 2; ++change) {
        const auto& [from, to] = queries[q++ % queries.size()];
        // The first cell stands for the whole door: if it is blocked now, this change opens all
        // the cells.
        const bool open = !grid->nodes[static_cast<size_t>(cells[0].y) * grid->width + cells[0].x].walkable;
        auto t0 = Clock::now();
        for (const Cell& c : cells) grid->SetWalkable(c.x, c.y, open);
        // The query is inside the timed span, so any work the search puts off until it is next
        // asked is counted too.
        search.FindPath(from, to, path);
        auto t1 = Clock::now();
        toggled.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        // q moves on by two per change and kQueries is even, so the queries after a change are the
        // even entries and the lone ones the odd entries.
        const auto& [from2, to2] = queries[q++ % queries.size()];
        t0 = Clock::now();
        search.FindPath(from2, to2, path);
        t1 = Clock::now();
        alone.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      }
    }
  }
  out.toggles = static_cast<int>(toggled.size());
  out.medianMicros = Percentile(toggled, 0.5);
  out.p90Micros = Percentile(toggled, 0.9);
  out.queryAloneMicros = Percentile(alone, 0.5);
  Destroy(root);
  h.Step(1);
  return out;
}

}  // namespace hush
