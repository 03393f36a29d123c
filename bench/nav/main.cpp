/*
 * Measures how fast grid path queries run and checks the lengths they find, then prints the
 * results as figure lines with their goals. Generated mazes and rooms are carved into a GridSearch
 * and timed on random connected pairs, while scenario files supply both queries and the expected
 * lengths that the answers are compared with. Each search is passed by reference from the code
 * that fills it to the code that times it, so it must be filled before queries are picked or
 * timed. Agent frames and door changes are measured elsewhere and only reported here. The map
 * folder is checked before any timing, so a wrong path fails at once.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/nav/AgentsBench.h"
#include "bench/nav/DoorBench.h"
#include "engine/nav/GridMapFile.h"
#include "engine/nav/GridScenarioFile.h"
#include "engine/nav/GridSearch.h"

using namespace hush;
using Clock = std::chrono::steady_clock;

namespace {

// Passes over each query set; the median over every timed query is reported.
constexpr int kTimedPasses = 3;
constexpr int kRandomQueries = 1000;
// The smallest difference from a listed length that is still accepted, in the scenario's own
// length units.
constexpr double kLengthTolerance = 1e-3;

// Cold queries: each one after reading through a buffer twice the size of the last-level
// cache, so the search finds none of its tables cached (as the first query of a frame after
// drawing does). One query in kColdStride of the file, to keep the run short.
constexpr int kColdStride = 2;
// Used only when neither the system's cache files nor sysconf gives a size; the eviction buffer is
// then 64 MiB.
constexpr size_t kFallbackCacheBytes = 32u << 20;

// Takes a copy, so sorting leaves the caller's samples in order. An even count averages the middle
// two: 1, 2, 3, 10 gives 2.5.
double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Takes the sample at the truncated index p * n without interpolating: ten samples at 0.9 give
// index 9, the largest. The clamp keeps p = 1 inside the vector.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

struct Query {
  glm::ivec2 start;
  glm::ivec2 goal;
};

struct QueryTimes {
  double median = 0.0;
  double p90 = 0.0;
};

// Pools every timed query of every pass, so 1000 queries give 3000 samples and the median is not a
// median of pass averages. The untimed first pass keeps first-use costs out of the samples.
QueryTimes TimeQueries(GridSearch& search, const std::vector<Query>& queries) {
  GridPath path;
  for (const Query& q : queries) search.FindPath(q.start, q.goal, path);  // warm-up
  std::vector<double> micros;
  micros.reserve(queries.size() * kTimedPasses);
  for (int pass = 0; pass < kTimedPasses; ++pass) {
    for (const Query& q : queries) {
      auto t0 = Clock::now();
      search.FindPath(q.start, q.goal, path);
      auto t1 = Clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  }
  return {Median(micros), Percentile(micros, 0.9)};
}

// The last-level cache this processor sees. The system's own count (sysconf) may add up every
// cache of the package, which on a processor of many core groups is several times what one core
// can use; the per-core description comes first.
size_t LastLevelCacheBytes() {
  for (const char* index : {"index3", "index2"}) {
    std::ifstream in(std::string("/sys/devices/system/cpu/cpu0/cache/") + index + "/size");
    std::string text;
    if (in >> text && !text.empty()) {
      // The size is text such as "32768K": parsing stops at the suffix, and the shift below turns
      // 32768 into 32 MiB. A zero or unreadable size falls through to the next source.
      size_t bytes = std::strtoull(text.c_str(), nullptr, 10);
      if (text.back() == 'K') bytes <<= 10;
      if (text.back() == 'M') bytes <<= 20;
      if (bytes > 0) return bytes;
    }
  }
  // sysconf gives 0 or -1 for a size it does not know, hence the tests for a positive value.
  long bytes = sysconf(_SC_LEVEL3_CACHE_SIZE);
  if (bytes <= 0) bytes = sysconf(_SC_LEVEL2_CACHE_SIZE);
  return bytes > 0 ? static_cast<size_t>(bytes) : kFallbackCacheBytes;
}

// Has no warm-up and makes a single pass, since a repeated query would no longer be cold. Five
// queries with a stride of 2 time indices 0, 2 and 4.
double TimeColdQueries(GridSearch& search, const std::vector<Query>& queries) {
  std::vector<uint8_t> evict(2 * LastLevelCacheBytes(), 1);
  GridPath path;
  std::vector<double> micros;
  unsigned sink = 0;
  for (size_t i = 0; i < queries.size(); i += kColdStride) {
    // Touching one byte in every 64 is enough to load each cache line of that size. This stays
    // outside the timed span.
    for (size_t b = 0; b < evict.size(); b += 64) sink += evict[b]++;
    auto t0 = Clock::now();
    search.FindPath(queries[i].start, queries[i].goal, path);
    auto t1 = Clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  // The volatile store makes the sum count as used, so the compiler cannot drop the eviction
  // reads.
  volatile unsigned keep = sink;
  (void)keep;
  return Median(micros);
}

// A perfect maze: corridors one cell wide between walls one cell thick.
void BuildMaze(GridSearch& search, int side, uint32_t seed) {
  // Only passages are set below, so the walls are the cells that Resize leaves blocked. The side
  // must be at least 3 to hold one maze cell.
  search.Resize(side, side);
  // Maze cell c sits at grid position 2c + 1. A side of 128 gives 63 cells per axis, at 1 to 125,
  // which leaves columns and rows 126 and 127 uncarved.
  int cells = (side - 1) / 2;
  std::vector<uint8_t> seen(static_cast<size_t>(cells) * cells, 0);
  std::mt19937 rng(seed);
  std::vector<glm::ivec2> stack{{0, 0}};
  seen[0] = 1;
  search.SetWalkable(1, 1, true);
  const glm::ivec2 dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  while (!stack.empty()) {
    glm::ivec2 c = stack.back();
    glm::ivec2 options[4];
    int n = 0;
    for (glm::ivec2 d : dirs) {
      glm::ivec2 m = c + d;
      if (m.x >= 0 && m.y >= 0 && m.x < cells && m.y < cells && !seen[m.y * cells + m.x]) {
        options[n++] = m;
      }
    }
    // At a dead end the walk backs up to the last cell that may still have an unseen neighbour;
    // the maze is finished when the stack runs empty.
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    glm::ivec2 m = options[rng() % n];
    // Marking a cell when it is entered means it is carved from one neighbour only, so no loops
    // form and two cells have exactly one route between them.
    seen[m.y * cells + m.x] = 1;
    // Opens the wall midway between the two cells. From (2,3) to (3,3) the cells lie at (5,7) and
    // (7,7), and this opens (6,7).
    search.SetWalkable(c.x + m.x + 1, c.y + m.y + 1, true);
    search.SetWalkable(2 * m.x + 1, 2 * m.y + 1, true);
    stack.push_back(m);
  }
}

// Square rooms with walls one cell thick, each wall pierced by a door two cells wide, and a
// few crates inside every room.
void BuildRooms(GridSearch& search, int side, int room, uint32_t seed) {
  // The room size must be above 6, or the crate offsets below would take a remainder by zero. A
  // side that is a multiple of the room size keeps all doors and crates inside the grid.
  search.Resize(side, side);
  std::mt19937 rng(seed);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) search.SetWalkable(x, y, x % room != 0 && y % room != 0);
  }
  for (int ry = 0; ry < side; ry += room) {
    for (int rx = 0; rx < side; rx += room) {
      // With rooms of 16 the door starts 1 to 13 cells past the corner and its second cell is at
      // most 14 past it, so a door never cuts into a wall crossing.
      int doorX = rx + 1 + static_cast<int>(rng() % (room - 3));
      int doorY = ry + 1 + static_cast<int>(rng() % (room - 3));
      // Each room opens towards its neighbours at lower x and lower y, which links all rooms
      // together. The walls along x = 0 and y = 0 have no room behind them and stay shut.
      if (ry > 0) search.SetWalkable(doorX, ry, true), search.SetWalkable(doorX + 1, ry, true);
      if (rx > 0) search.SetWalkable(rx, doorY, true), search.SetWalkable(rx, doorY + 1, true);
      for (int k = 0; k < 3; ++k) {
        // With rooms of 16 a crate covers columns 3 to 13 at most, leaving at least two free cells
        // beside every wall, so crates cannot block a door. Crates may overlap.
        int cx = rx + 3 + static_cast<int>(rng() % (room - 6));
        int cy = ry + 3 + static_cast<int>(rng() % (room - 6));
        search.SetWalkable(cx, cy, false);
        search.SetWalkable(cx + 1, cy, false);
      }
    }
  }
}

// Keeps only connected pairs, so the timings describe queries that have a route. The grid needs at
// least one walkable cell, or picking never ends. Start and goal may be the same cell.
std::vector<Query> RandomQueries(GridSearch& search, int count, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<Query> out;
  auto pick = [&] {
    for (;;) {
      glm::ivec2 c(rng() % search.Width(), rng() % search.Height());
      if (search.IsWalkable(c.x, c.y)) return c;
    }
  };
  while (static_cast<int>(out.size()) < count) {
    Query q{pick(), pick()};
    if (search.AreConnected(q.start, q.goal)) out.push_back(q);
  }
  return out;
}

// A time of -1 means that the map was not measured, and main then leaves out its figures.
struct ScenarioResult {
  int queries = 0;
  int mismatches = 0;
  double den011dMicros = -1.0;
  double den011dColdMicros = -1.0;
  double room8Micros = -1.0;
  double room8P90Micros = -1.0;
  double room8ColdMicros = -1.0;
};

// Maps whose cold figures are reported: evicting the caches takes most of the run.
bool HasColdFigure(const std::string& mapName) {
  // rfind from position 0 tests for a prefix, so the file extension does not matter. These
  // prefixes must match those that store results in CheckScenarios, or main would print -1 as a
  // cold time.
  return mapName.rfind("den011d", 0) == 0 || mapName.rfind("8room", 0) == 0;
}

ScenarioResult CheckScenarios(const std::filesystem::path& dir) {
  ScenarioResult result;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return result;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".scen") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the output order stable and settles which result
  // stays when several files use the same map.
  std::sort(files.begin(), files.end());
  for (const auto& scenPath : files) {
    GridScenarioFile scen;
    if (!GridScenarioFile::Load(scenPath.string(), scen)) continue;
    std::map<std::string, std::vector<Query>> byMap;
    // Points into scen.entries, which must not change while these are in use. Both maps are filled
    // together, so index i names the same query in each.
    std::map<std::string, std::vector<const GridScenarioFile::Entry*>> entries;
    for (const auto& e : scen.entries) {
      byMap[e.mapName].push_back({e.start, e.goal});
      entries[e.mapName].push_back(&e);
    }
    for (auto& [mapName, queries] : byMap) {
      GridMapFile map;
      // Queries of a map that cannot be loaded are skipped and not counted, which lets main notice
      // when nothing was checked.
      if (!GridMapFile::Load((scenPath.parent_path() / mapName).string(), map)) continue;
      GridSearch search;
      map.CopyTo(search);
      GridPath path;
      int mismatches = 0;
      for (size_t i = 0; i < queries.size(); ++i) {
        search.FindPath(queries[i].start, queries[i].goal, path);
        const GridScenarioFile::Entry& e = *entries[mapName][i];
        // A file that prints fewer decimals is checked to its own rounding.
        double tolerance = std::max(kLengthTolerance, e.lengthRounding + 1e-9);
        // An incomplete path is a mismatch even when its length happens to agree.
        bool ok = path.complete && std::abs(path.length - e.optimalLength) <= tolerance;
        // The count rises for every mismatch, but only the first five of each map are printed.
        if (!ok && mismatches++ < 5) {
          std::printf("mismatch %s (%d,%d)->(%d,%d): got %.5f%s, expected %.5f\n", mapName.c_str(),
                      queries[i].start.x, queries[i].start.y, queries[i].goal.x, queries[i].goal.y,
                      path.length, path.complete ? "" : " (incomplete)", e.optimalLength);
        }
      }
      QueryTimes times = TimeQueries(search, queries);
      double cold = HasColdFigure(mapName) ? TimeColdQueries(search, queries) : -1.0;
      std::printf("%-16s %5zu queries  %3d mismatches  median %8.2f us  p90 %8.2f us", mapName.c_str(),
                  queries.size(), mismatches, times.median, times.p90);
      if (cold >= 0.0) std::printf("  cold median %8.2f us", cold);
      std::printf("\n");
      result.queries += static_cast<int>(queries.size());
      result.mismatches += mismatches;
      if (mapName.rfind("den011d", 0) == 0) {
        result.den011dMicros = times.median;
        result.den011dColdMicros = cold;
      }
      if (mapName.rfind("8room", 0) == 0) {
        result.room8Micros = times.median;
        result.room8P90Micros = times.p90;
        result.room8ColdMicros = cold;
      }
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // The benchmark maps and their scenarios live beside the checkout (or where the first argument
  // or HUSH_NAV_MAPS says): without them the search's correctness and its figures on real maps
  // cannot be measured, and that is a failure rather than a figure of zero.
  const char* mapsFromEnvironment = std::getenv("HUSH_NAV_MAPS");
  // The first argument wins, then the environment variable; one that is set but empty counts as
  // unset.
  std::filesystem::path mapDir = argc > 1 ? std::filesystem::path(argv[1])
                                 : mapsFromEnvironment && *mapsFromEnvironment
                                     ? std::filesystem::path(mapsFromEnvironment)
                                     : std::filesystem::path(HUSH_SOURCE_DIR) / ".." / "shared" / "maps";
  {
    std::error_code ec;
    if (!std::filesystem::is_directory(mapDir, ec)) {
      std::fprintf(stderr, "bench_nav: no map folder at %s (give one as the first argument or in HUSH_NAV_MAPS)\n",
                   mapDir.string().c_str());
      return 1;
    }
  }

  GridSearch maze;
  BuildMaze(maze, 128, 7);
  double maze128 = TimeQueries(maze, RandomQueries(maze, kRandomQueries, 11)).median;
  std::printf("maze 128x128: median %.2f us per query\n", maze128);

  GridSearch rooms;
  BuildRooms(rooms, 256, 16, 5);
  double rooms256 = TimeQueries(rooms, RandomQueries(rooms, kRandomQueries, 13)).median;
  std::printf("rooms 256x256: median %.2f us per query\n", rooms256);

  ScenarioResult scen = CheckScenarios(mapDir);

  double agents = MedianAgentFrameMicros(50, false);
  double agentsWithBodies = MedianAgentFrameMicros(50, true);
  std::printf("50 agents: median %.2f us per frame; with bodies and physics %.2f us\n", agents,
              agentsWithBodies);

  DoorFigures door = MeasureDoorChanges();
  // A negative median is the sign that no door could be measured.
  if (door.medianMicros >= 0.0) {
    std::printf("doors on %s (%d cells): %d doors, %d changes; door change and a query median %.2f us, p90 %.2f us; "
                "the query alone %.2f us\n",
                door.layout.c_str(), door.cells, door.doors, door.toggles, door.medianMicros, door.p90Micros,
                door.queryAloneMicros);
  } else {
    std::printf("doors: no shipped layout with a door that changes path-finding cells was found\n");
  }

  std::printf("figure nav_query_128 %.2f us goal <= 100\n", maze128);
  std::printf("figure nav_query_256 %.2f us goal <= 400\n", rooms256);
  std::printf("figure nav_agents50_frame %.2f us goal <= 200\n", agents);
  std::printf("figure nav_agents50_physics_frame %.2f us goal <= 100\n", agentsWithBodies);
  if (door.medianMicros >= 0.0) std::printf("figure nav_rebuild_after_door_us %.2f us goal <= 100\n", door.medianMicros);
  std::printf("figure nav_scen_queries %d count goal >= 1\n", scen.queries);
  std::printf("figure nav_scen_mismatch %d count goal <= 0\n", scen.mismatches);
  if (scen.den011dMicros >= 0.0) {
    std::printf("figure nav_query_den011d %.2f us goal <= 40\n", scen.den011dMicros);
    std::printf("figure nav_query_cold_den011d %.2f us goal <= 20\n", scen.den011dColdMicros);
  }
  if (scen.room8Micros >= 0.0) {
    std::printf("figure nav_query_8room %.2f us goal <= 150\n", scen.room8Micros);
    std::printf("figure nav_query_p90_8room %.2f us goal <= 400\n", scen.room8P90Micros);
    // Reported only: the first query of a frame after drawing, on the largest map.
    std::printf("figure nav_query_cold_8room %.2f us goal >= 0\n", scen.room8ColdMicros);
  }
  // With no queries the mismatch count is also 0 and would meet its goal, so this case has to fail
  // by itself. Mismatches and missed goals show only in the figures and leave the exit code at 0.
  if (scen.queries == 0) {
    std::fprintf(stderr, "bench_nav: no scenario query could be read from %s\n", mapDir.string().c_str());
    return 1;
  }
  return 0;
}
