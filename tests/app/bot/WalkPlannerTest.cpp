#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/bot/WalkPlanner.h"

namespace {

// Two rooms of a 20 x 9 grid (half-unit cells) with a wall down the middle at x = 10; its
// doorway (rows 3 to 5) is shut, so the grid blocks it as it blocks a shut door.
std::vector<uint8_t> TwoRooms(int width, int height) {
  std::vector<uint8_t> cells(static_cast<size_t>(width) * height, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      if (border || x == 10) cells[static_cast<size_t>(y) * width + x] = 0;
    }
  }
  return cells;
}

// Walks a point along the planner's headings at the player's speed; the distance left at the end.
float Walk(WalkPlanner& walk, glm::vec2& at, glm::vec2 goal, int frames) {
  for (int i = 0; i < frames; ++i) {
    glm::vec2 d = walk.Heading(at);
    if (glm::length(d) < 1e-4f) break;
    at += d * (5.6f / 60.0f);
  }
  return glm::length(goal - at);
}

TEST(WalkPlannerTest, AShutDoorwayIsAWallUntilSeenThenTheWayLeadsThroughIt) {
  WalkPlanner walk;
  walk.Learn(20, 9, 0.5f, {0.0f, 0.0f}, TwoRooms(20, 9));
  const glm::vec2 from{1.5f, 2.25f}, to{8.5f, 2.25f};
  ASSERT_TRUE(walk.Plan(from, to));
  EXPECT_FALSE(walk.Complete()) << "the far room is out of reach while its doorway is unknown";
  EXPECT_LT(walk.End().x, 5.0f);
  EXPECT_LT(walk.Distance(from, to), 0.0f);

  // The door seen: its opening, along the wall, counts as walkable.
  walk.NoteDoorway({5.25f, 2.25f}, {0.0f, 1.0f}, {0.75f, 0.25f});
  ASSERT_TRUE(walk.Plan(from, to));
  EXPECT_TRUE(walk.Complete());
  glm::vec2 at = from;
  EXPECT_LT(Walk(walk, at, to, 600), 0.2f);
  EXPECT_GT(walk.Distance(from, to), 7.0f - 1e-3f);
}

TEST(WalkPlannerTest, KeepsOffWallsWhereItCanAndTakesANarrowWayWhereItMust) {
  // A room with a one-cell slot in a wall: the only way through is the narrow one.
  const int w = 16, h = 12;
  std::vector<uint8_t> cells(static_cast<size_t>(w) * h, 1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      if (border || (x == 8 && y != 6)) cells[static_cast<size_t>(y) * w + x] = 0;
    }
  }
  WalkPlanner walk;
  walk.Learn(w, h, 0.5f, {10.0f, -4.0f}, cells);  // an origin away from zero
  const glm::vec2 from{10.0f + 1.25f, -4.0f + 1.25f}, to{10.0f + 6.75f, -4.0f + 4.75f};
  ASSERT_TRUE(walk.Plan(from, to));
  EXPECT_TRUE(walk.Complete());
  glm::vec2 at = from;
  EXPECT_LT(Walk(walk, at, to, 600), 0.2f);
  // Inside one room the walk keeps a cell clear of the walls it passes.
  ASSERT_TRUE(walk.Plan(from, {10.0f + 3.25f, -4.0f + 4.75f}));
  for (glm::vec2 p : walk.Points()) {
    if (p == walk.Points().front() || p == walk.Points().back()) continue;
    glm::vec2 c = (p - glm::vec2(10.0f, -4.0f)) / 0.5f;
    EXPECT_GE(c.x, 2.0f);
    EXPECT_GE(c.y, 2.0f);
  }
}

}  // namespace
