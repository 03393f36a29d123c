#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>

#include "engine/nav/GridMapFile.h"
#include "engine/nav/GridSearch.h"

namespace hush {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;

GridSearch FromText(const std::string& rows) {
  int width = static_cast<int>(rows.find('\n'));
  int height = static_cast<int>(std::count(rows.begin(), rows.end(), '\n'));
  std::string text = "type octile\nheight " + std::to_string(height) + "\nwidth " +
                     std::to_string(width) + "\nmap\n" + rows;
  GridMapFile map;
  EXPECT_TRUE(GridMapFile::Parse(text, "test", map));
  GridSearch search;
  map.CopyTo(search);
  return search;
}

// Plain Dijkstra over single steps with the same moves, as the yardstick for lengths.
double ReferenceLength(const GridSearch& g, glm::ivec2 s, glm::ivec2 t) {
  int w = g.Width();
  std::vector<double> dist(static_cast<size_t>(w) * g.Height(), 1e18);
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[s.y * w + s.x] = 0;
  open.push({0, s.y * w + s.x});
  while (!open.empty()) {
    auto [d, n] = open.top();
    open.pop();
    if (d > dist[n]) continue;
    int x = n % w, y = n / w;
    if (x == t.x && y == t.y) return d;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !g.IsWalkable(x + dx, y + dy)) continue;
        if (dx != 0 && dy != 0 && (!g.IsWalkable(x + dx, y) || !g.IsWalkable(x, y + dy))) continue;
        double nd = d + (dx != 0 && dy != 0 ? kSqrt2 : 1.0);
        int m = (y + dy) * w + x + dx;
        if (nd < dist[m]) {
          dist[m] = nd;
          open.push({nd, m});
        }
      }
    }
  }
  return -1;
}

// Every corner-to-corner leg must be a straight or diagonal line over walkable cells that
// never squeezes past a blocked corner; returns the summed length.
double CheckedLength(const GridSearch& g, const GridPath& p) {
  double total = 0;
  for (size_t i = 1; i < p.corners.size(); ++i) {
    glm::ivec2 a = p.corners[i - 1], b = p.corners[i];
    glm::ivec2 d = b - a;
    EXPECT_TRUE(d.x == 0 || d.y == 0 || std::abs(d.x) == std::abs(d.y)) << "bent leg";
    glm::ivec2 step(d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), d.y > 0 ? 1 : (d.y < 0 ? -1 : 0));
    for (glm::ivec2 c = a; c != b; c += step) {
      glm::ivec2 n = c + step;
      EXPECT_TRUE(g.IsWalkable(n.x, n.y));
      if (step.x != 0 && step.y != 0) {
        EXPECT_TRUE(g.IsWalkable(c.x + step.x, c.y) && g.IsWalkable(c.x, c.y + step.y));
      }
      total += step.x != 0 && step.y != 0 ? kSqrt2 : 1.0;
    }
  }
  return total;
}

TEST(GridSearch, KnownShortestPathsAroundWalls) {
  struct Case {
    const char* name;
    const char* rows;
    glm::ivec2 start, goal;
    double length;
    bool complete;
  };
  const Case cases[] = {
      {"open diagonal", "....\n....\n....\n....\n", {0, 0}, {3, 3}, 3 * kSqrt2, true},
      {"round a post, no corner cutting",
       ".....\n..@..\n.....\n",
       {0, 1},
       {4, 1},
       2 + 2 * kSqrt2,
       true},
      {"round a long wall", ".......\n.@@@@@.\n.......\n", {3, 0}, {3, 2}, 8.0, true},
      {"start equals goal", "...\n", {1, 0}, {1, 0}, 0.0, true},
      {"diagonal gap is closed", ".@\n@.\n", {0, 0}, {1, 1}, 0.0, false},
      {"walled-in goal ends next to it", "....@.@\n....@@@\n", {0, 0}, {5, 0}, 3.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridSearch g = FromText(c.rows);
    GridPath p;
    ASSERT_TRUE(g.FindPath(c.start, c.goal, p));
    EXPECT_NEAR(p.length, c.length, 1e-9);
    EXPECT_EQ(p.complete, c.complete);
    EXPECT_NEAR(CheckedLength(g, p), p.length, 1e-9);
    EXPECT_EQ(p.corners.front(), c.start);
    if (c.complete) {
      EXPECT_EQ(p.corners.back(), c.goal);
    }
  }
}

TEST(GridSearch, MatchesPlainDijkstraOnRandomGrids) {
  std::mt19937 rng(1234);
  for (int grid = 0; grid < 12; ++grid) {
    int w = 20 + static_cast<int>(rng() % 50), h = 20 + static_cast<int>(rng() % 50);
    float density = 0.1f + 0.05f * static_cast<float>(grid % 6);
    GridSearch g;
    g.Resize(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) g.SetWalkable(x, y, (rng() % 1000) / 1000.0f >= density);
    }
    GridPath p;
    for (int q = 0; q < 60; ++q) {
      glm::ivec2 s(rng() % w, rng() % h), t(rng() % w, rng() % h);
      if (!g.IsWalkable(s.x, s.y) || !g.IsWalkable(t.x, t.y)) continue;
      ASSERT_TRUE(g.FindPath(s, t, p));
      double expected = ReferenceLength(g, s, t);
      ASSERT_EQ(p.complete, expected >= 0) << "grid " << grid << " query " << q;
      if (!p.complete) continue;
      ASSERT_NEAR(p.length, expected, 1e-9) << "grid " << grid << " query " << q;
      ASSERT_NEAR(CheckedLength(g, p), p.length, 1e-9);
    }
    // Edits after a search are picked up by the next one.
    g.SetWalkable(w / 2, h / 2, !g.IsWalkable(w / 2, h / 2));
    glm::ivec2 s(0, 0), t(w - 1, h - 1);
    g.SetWalkable(0, 0, true);
    g.SetWalkable(w - 1, h - 1, true);
    ASSERT_TRUE(g.FindPath(s, t, p));
    double expected = ReferenceLength(g, s, t);
    if (expected >= 0) {
      EXPECT_NEAR(p.length, expected, 1e-9);
    }
  }
}

// Square rooms of `room` cells with walls one cell thick, each wall pierced by a door one or
// two cells wide: the kind of map where doors stop diagonals at almost every step.
struct RoomGrid {
  int side = 0;
  std::vector<std::vector<glm::ivec2>> doors;
};

RoomGrid BuildRooms(GridSearch& g, int side, int room, std::mt19937& rng) {
  RoomGrid grid{side, {}};
  g.Resize(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) g.SetWalkable(x, y, x % room != 0 && y % room != 0);
  }
  for (int wall = room; wall < side; wall += room) {
    for (int from = 0; from + room <= side; from += room) {
      int at = from + 1 + static_cast<int>(rng() % (room - 2));
      int width = at + 1 < from + room && rng() % 2 ? 2 : 1;
      std::vector<glm::ivec2> across, down;
      for (int k = 0; k < width; ++k) {
        across.push_back({at + k, wall});
        down.push_back({wall, at + k});
      }
      grid.doors.push_back(across);
      grid.doors.push_back(down);
    }
  }
  return grid;
}

// The same cells in a search that has never seen them change.
GridSearch Fresh(const GridSearch& g) {
  GridSearch f;
  f.Resize(g.Width(), g.Height());
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) f.SetWalkable(x, y, g.IsWalkable(x, y));
  }
  return f;
}

glm::ivec2 RandomCell(const GridSearch& g, std::mt19937& rng) {
  return {static_cast<int>(rng() % g.Width()), static_cast<int>(rng() % g.Height())};
}

// Doors open and shut between queries (one at a time, several at once, one shut and opened
// again before the next query, a burst too large to work in cell by cell), and every query
// must give exactly what a search built afresh on the same cells gives: the same corners, the
// same nodes expanded, the same reachability, and the shortest length Dijkstra finds.
TEST(GridSearch, DoorsThatOpenAndShutGiveThePathsOfAFreshBuild) {
  struct Case {
    const char* name;
    int side;
    int room;
    float noise;  // share of room cells blocked at random
  };
  const Case cases[] = {
      {"small rooms", 41, 5, 0.0f},
      {"rooms with furniture", 49, 8, 0.08f},
      {"one open hall", 30, 100, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(99);
    GridSearch live;
    RoomGrid rooms = BuildRooms(live, c.side, c.room, rng);
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        if ((rng() % 1000) / 1000.0f < c.noise) live.SetWalkable(x, y, false);
      }
    }
    // Open-hall grids have no doors: there, random cells come and go.
    if (rooms.doors.empty()) {
      for (int i = 0; i < 40; ++i) rooms.doors.push_back({RandomCell(live, rng), RandomCell(live, rng)});
    }
    GridPath a, b;
    live.FindPath({1, 1}, {2, 2}, a);  // tables built; from here on changes are local
    for (int round = 0; round < 120; ++round) {
      SCOPED_TRACE(round);
      const int kind = round % 6;
      auto& door = rooms.doors[rng() % rooms.doors.size()];
      const bool open = !live.IsWalkable(door[0].x, door[0].y);
      for (glm::ivec2 cell : door) live.SetWalkable(cell.x, cell.y, open);
      if (kind == 1) {
        auto& other = rooms.doors[rng() % rooms.doors.size()];
        for (glm::ivec2 cell : other) live.SetWalkable(cell.x, cell.y, rng() % 2 == 0);
      } else if (kind == 2) {
        glm::ivec2 cell = RandomCell(live, rng);
        const bool was = live.IsWalkable(cell.x, cell.y);
        live.SetWalkable(cell.x, cell.y, !was);
        live.SetWalkable(cell.x, cell.y, was);
      } else if (kind == 3 && round % 30 == 3) {
        for (int i = 0; i < 700; ++i) {
          glm::ivec2 cell = RandomCell(live, rng);
          live.SetWalkable(cell.x, cell.y, !live.IsWalkable(cell.x, cell.y));
        }
      }
      GridSearch fresh = Fresh(live);
      for (int q = 0; q < 12; ++q) {
        glm::ivec2 s = RandomCell(live, rng), t = RandomCell(live, rng);
        ASSERT_EQ(live.FindPath(s, t, a), fresh.FindPath(s, t, b));
        ASSERT_EQ(a.corners, b.corners) << "from " << s.x << "," << s.y << " to " << t.x << "," << t.y;
        ASSERT_EQ(a.complete, b.complete);
        ASSERT_EQ(live.LastExpanded(), fresh.LastExpanded());
        ASSERT_EQ(live.AreConnected(s, t), fresh.AreConnected(s, t));
        if (a.complete && q % 3 == 0) {
          ASSERT_NEAR(a.length, ReferenceLength(live, a.corners.front(), t), 1e-9);
          ASSERT_NEAR(CheckedLength(live, a), a.length, 1e-9);
        }
      }
    }
  }
}

TEST(GridSearch, NoWalkableCellGivesNoPathAndNoNearestCell) {
  GridSearch g;
  g.Resize(8, 8);
  GridPath p;
  p.corners.push_back({1, 1});
  EXPECT_FALSE(g.FindPath({0, 0}, {7, 7}, p));
  EXPECT_TRUE(p.corners.empty());
  EXPECT_EQ(g.NearestWalkable({3.5f, 3.5f}), glm::ivec2(-1, -1));
  GridSearch empty;
  EXPECT_FALSE(empty.FindPath({0, 0}, {0, 0}, p));
}

TEST(GridSearch, BlockedStartMovesToTheNearestWalkableCell) {
  GridSearch g = FromText("@@@..\n@@@..\n");
  GridPath p;
  ASSERT_TRUE(g.FindPath({0, 0}, {4, 1}, p));
  EXPECT_EQ(p.corners.front(), glm::ivec2(3, 0));
  EXPECT_TRUE(p.complete);
}

TEST(GridSearch, SmoothingKeepsOnlyCornersThatLinesOfSightNeed) {
  GridSearch g = FromText(
      "..........\n"
      "..........\n"
      "....@@....\n"
      "....@@....\n"
      "..........\n");
  GridPath p;
  ASSERT_TRUE(g.FindPath({0, 3}, {9, 2}, p));
  std::vector<glm::vec2> poly;
  for (glm::ivec2 c : p.corners) poly.push_back(glm::vec2(c) + 0.5f);
  std::vector<glm::vec2> smooth;
  g.Smooth(poly, smooth);
  ASSERT_GE(smooth.size(), 3u);  // the block is in the way
  EXPECT_LT(smooth.size(), poly.size());
  for (size_t i = 1; i < smooth.size(); ++i)
    EXPECT_TRUE(g.HasLineOfSight(smooth[i - 1], smooth[i]));
  EXPECT_FALSE(g.HasLineOfSight({0.5f, 3.5f}, {9.5f, 2.5f}));
  // Exactly through a corner between two blocked cells is not a way through.
  GridSearch d = FromText(".@\n@.\n");
  EXPECT_FALSE(d.HasLineOfSight({0.5f, 0.5f}, {1.5f, 1.5f}));
}

// A diagonal sight line through a cell corner is blocked as soon as either cell beside the
// corner is: one blocked cell is enough, in every direction.
TEST(GridSearchTest, LineOfSightNeverCutsABlockedCorner) {
  const struct {
    const char* rows;
    glm::vec2 from, to;
  } cases[] = {
      {"..\n@.\n", {0.5f, 0.5f}, {1.5f, 1.5f}},
      {".@\n..\n", {0.5f, 0.5f}, {1.5f, 1.5f}},
      {"..\n@.\n", {1.5f, 1.5f}, {0.5f, 0.5f}},
      {"@.\n..\n", {1.5f, 0.5f}, {0.5f, 1.5f}},
      {"..\n.@\n", {0.5f, 1.5f}, {1.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    GridSearch g = FromText(c.rows);
    EXPECT_FALSE(g.HasLineOfSight(c.from, c.to)) << c.rows;
  }
  EXPECT_TRUE(FromText("..\n..\n").HasLineOfSight({0.5f, 0.5f}, {1.5f, 1.5f}));
}

}  // namespace
}  // namespace hush
