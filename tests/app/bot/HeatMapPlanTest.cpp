#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/HeatMap.h"
#include "engine/render/Image.h"
#include "game/gameplay/LevelMap.h"
#include "tests/game/gameplay/TextLayout.h"

namespace {

// The catch map's plan draws walls, floor and what stands on the floor as the map check sees
// them: a machine's cells are drawn as blocked, like furniture, not as floor.
TEST(HeatMapPlan, AMachinesCellsAreDrawnBlockedLikeTheChecksSeeThem) {
  const std::vector<std::string> rows = {
      "##########",
      "#...#....#",
      "#........#",
      "#...#....#",
      "##########",
  };
  // A 1 x 0.5 unit machine on columns 6 and 7 of the first row inside.
  auto machine = nlohmann::json::array({TextLayout::Rect("Machine", 384, 64, 128, 64, 10)});
  LevelMap map;
  std::string error;
  ASSERT_TRUE(LevelMap::Read(TextLayout::Map(rows, 1, 1, 7, 3, machine), "machine.tmj", map, error)) << error;
  hush::Image plan = HeatMap::DrawLayout(map, {}, 1.0f);
  const int cell = static_cast<int>(LevelMap::kTileUnits * HeatMap::kPixelsPerUnit);
  ASSERT_EQ(plan.width, 10 * cell);
  ASSERT_EQ(plan.height, 5 * cell);
  auto at = [&](int col, int row) { return plan.At(col * cell + cell / 2, row * cell + cell / 2); };
  // (the start point is drawn as a disc over the top-left corner)
  const uint32_t wall = at(9, 0), floor = at(5, 1), blocked = at(6, 1);
  EXPECT_NE(floor, wall);
  EXPECT_NE(blocked, floor);
  EXPECT_NE(blocked, wall);
  EXPECT_EQ(at(7, 1), blocked);
  EXPECT_EQ(at(6, 2), floor) << "below the machine";
  EXPECT_EQ(at(4, 2), floor) << "the gap in the wall";
  EXPECT_EQ(at(4, 1), wall);
  EXPECT_EQ(at(9, 2), wall) << "the last column";
  EXPECT_EQ(at(5, 4), wall) << "the last row";
}

}  // namespace
