/*
 * Checks that a goal's position can be worked out from directions read at different places. A
 * table covers exact bearings, with and without a usable crossing, and a simulated walk covers
 * noisy ones and the limit on how many are kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "app/bot/BearingFix.h"

namespace {

// Unit direction between two points, which must differ: normalising a zero vector gives no
// direction.
glm::vec2 Toward(glm::vec2 from, glm::vec2 to) { return glm::normalize(to - from); }

// One table row; at is compared only when fixes is true.
struct FixCase {
  const char* name;
  std::vector<std::pair<glm::vec2, glm::vec2>> bearings;  // (from, direction)
  bool fixes;
  glm::vec2 at;
};

TEST(BearingFixTest, FixesAPointFromBearingsThatCrossAndNothingElse) {
  const glm::vec2 goal{12.0f, 7.0f};
  const std::vector<FixCase> cases = {
      {"two bearings at right angles", {{{0, 7}, Toward({0, 7}, goal)}, {{12, 0}, Toward({12, 0}, goal)}}, true, goal},
      {"three bearings along a walk",
       {{{0, 0}, Toward({0, 0}, goal)}, {{3, 0}, Toward({3, 0}, goal)}, {{6, 1}, Toward({6, 1}, goal)}},
       true,
       goal},
      {"one bearing", {{{0, 0}, Toward({0, 0}, goal)}}, false, {}},
      {"bearings that run the same way", {{{0, 0}, {1, 0}}, {{0, 3}, {1, 0}}}, false, {}},
      {"a crossing behind the walker", {{{0, 0}, {-1, 0}}, {{5, -5}, {0, 1}}}, false, {}},
      {"bearings from one spot (the later replaces the earlier)", {{{0, 0}, {1, 0}}, {{0.2f, 0}, {0, 1}}}, false, {}},
  };
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    BearingFix fix;
    for (const auto& [from, direction] : c.bearings) fix.Add(from, direction);
    auto at = fix.Estimate();
    // Has to be an ASSERT: it leaves the test before an empty estimate could be dereferenced
    // below.
    ASSERT_EQ(at.has_value(), c.fixes);
    if (c.fixes) {
      EXPECT_LT(glm::length(*at - c.at), 1e-3f);
    }
  }
}

TEST(BearingFixTest, NoisyBearingsStillFixNearTheGoalAndOldOnesGiveWay) {
  const glm::vec2 goal{-9.0f, 15.0f};
  BearingFix fix;
  // Read while walking along x, each bearing off by up to two degrees either way.
  for (int i = 0; i < 12; ++i) {
    glm::vec2 from(static_cast<float>(i) * 1.5f, 0.0f);
    // The error cycles through -0.035, 0 and +0.035 radians, and 0.035 is about two degrees.
    float a = std::atan2(goal.y - from.y, goal.x - from.x) + ((i % 3) - 1) * 0.035f;
    fix.Add(from, {std::cos(a), std::sin(a)});
  }
  // Holds only if the twelve bearings reach the limit and the count then stays there.
  EXPECT_EQ(fix.Count(), BearingFix::kMaxBearings);
  auto at = fix.Estimate();
  ASSERT_TRUE(at);
  // Near enough that the goal is on screen (5 units either way of the player) on arrival.
  EXPECT_LT(glm::length(*at - goal), 4.0f);
}

}  // namespace
