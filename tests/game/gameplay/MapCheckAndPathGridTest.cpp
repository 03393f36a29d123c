#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/testing/TestHarness.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/props/Door.h"
#include "game/scenes/GameTemplates.h"
#include "tests/game/gameplay/TextLayout.h"

using namespace hush;
using nlohmann::json;

namespace {

using TextLayout::Rect;

// The left room meets the right one only corner to corner, between two walls.
const std::vector<std::string> kSqueeze = {
    "########",
    "#..#####",
    "#..#####",
    "###....#",
    "###....#",
    "########",
};

TEST(MapCheckAndPathGrid, ADiagonalSqueezeBetweenTwoWallsIsNoWayThrough) {
  LevelMap map;
  std::string error;
  EXPECT_FALSE(LevelMap::Read(TextLayout::Map(kSqueeze, 1, 1, 5, 4), "squeeze.tmj", map, error));
  EXPECT_NE(error.find("squeeze.tmj"), std::string::npos) << error;
  EXPECT_NE(error.find("MissionPoint"), std::string::npos) << error;
  EXPECT_NE(error.find("reachable"), std::string::npos) << error;

  // Either wall of the corner taken away opens the way.
  for (auto [row, col] : {std::pair{2, 3}, std::pair{3, 2}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
    std::vector<std::string> open = kSqueeze;
    open[row][col] = '.';
    ASSERT_TRUE(LevelMap::Read(TextLayout::Map(open, 1, 1, 5, 4), "open.tmj", map, error)) << error;
    std::vector<uint8_t> reach = map.ReachableCells();
    // Rows count up from the bottom in the map's cells.
    EXPECT_TRUE(reach[static_cast<size_t>(map.height - 1 - 4) * map.width + 5]);
  }
}

// A one-cell gap in the wall between two rooms, with a 1 x 0.5 unit machine over it.
const std::vector<std::string> kGap = {
    "##########",
    "#...#....#",
    "#........#",
    "#...#....#",
    "##########",
};
const json kMachineInGap = json::array({Rect("Machine", 224, 128, 128, 64, 10)});

TEST(MapCheckAndPathGrid, AMachineBlocksItsCellsInTheCheckAndInTheGameGrid) {
  LevelMap map;
  std::string error;
  EXPECT_FALSE(LevelMap::Read(TextLayout::Map(kGap, 1, 1, 7, 2, kMachineInGap), "machine.tmj", map, error));
  EXPECT_NE(error.find("MissionPoint"), std::string::npos) << error;
  ASSERT_TRUE(LevelMap::Read(TextLayout::Map(kGap, 1, 1, 7, 2), "gap.tmj", map, error)) << error;

  // The same machine beside the gap, where it blocks nothing the rooms need: the level builds
  // and its scanned grid agrees with the check cell for cell.
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  const json machineBeside = json::array({Rect("Machine", 384, 64, 128, 64, 10)});
  ASSERT_TRUE(LevelMap::Read(TextLayout::Map(kGap, 1, 1, 7, 3, machineBeside), "machine.tmj", map, error)) << error;
  GameObject* root = LevelBuilder::Build(map, "Level/machine");
  auto* grid = root->GetComponent<GridGraph>();
  grid->Scan();
  std::vector<uint8_t> walk = map.WalkableCells();
  ASSERT_EQ(grid->nodes.size(), walk.size());
  for (const GridNode& n : grid->nodes) {
    EXPECT_EQ(n.walkable, walk[static_cast<size_t>(n.index)] != 0) << "cell " << n.x << ", " << n.y;
  }
  // The machine stands on columns 6 and 7 of the second row from the top.
  const int y = map.height - 1 - 1;
  for (int x : {6, 7}) EXPECT_FALSE(walk[static_cast<size_t>(y) * map.width + x]) << x;
  EXPECT_TRUE(walk[static_cast<size_t>(y) * map.width + 5]);
  EXPECT_TRUE(walk[static_cast<size_t>(y - 1) * map.width + 6]);
  Destroy(root);
  h.Step();
  Templates::ClearRegistrations();
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// Doors in a gap of four cells, in a wall that runs across and in one that runs up and down.
struct DoorLayout {
  const char* name;
  std::vector<std::string> rows;
  json door;
  int startCol, startRow, missionCol, missionRow;
};

class DoorGrid : public ::testing::TestWithParam<float> {};

// After every move of a door the game's grid is what a fresh scan of the level would give: the
// cells of the whole doorway, first to last row and column, follow the door.
TEST_P(DoorGrid, AfterEveryMoveTheGridIsWhatAFreshScanGives) {
  const DoorLayout layouts[] = {
      {"across",
       {"##########", "#........#", "#........#", "###....###", "#........#", "#........#", "##########"},
       Rect("Door", 192, 192, 256, 64, 10), 1, 1, 7, 5},
      {"up and down",
       {"##########", "#...#....#", "#........#", "#........#", "#........#", "#........#", "#...#....#",
        "##########"},
       Rect("Door", 256, 128, 64, 256, 10), 1, 1, 7, 5},
  };
  for (const DoorLayout& l : layouts) {
    SCOPED_TRACE(l.name);
    TestHarness h({.fixedDelta = 1.0f / GetParam()});
    Templates::ClearRegistrations();
    GameTemplates::RegisterAll();
    LevelMap map;
    std::string error;
    ASSERT_TRUE(LevelMap::Read(TextLayout::Map(l.rows, l.startCol, l.startRow, l.missionCol, l.missionRow, json::array({l.door})),
                               "doors.tmj", map, error))
        << error;
    GameObject* root = LevelBuilder::Build(map, "Level/doors");
    auto* grid = root->GetComponent<GridGraph>();
    h.Step();
    grid->Scan();
    Door* door = root->GetComponentInChildren<Door>();
    ASSERT_NE(door, nullptr);

    // Cells of the doorway (the door's rectangle), by the map's rows from the bottom.
    const int x0 = static_cast<int>(l.door["x"].get<float>() / 64), y0top = static_cast<int>(l.door["y"].get<float>() / 64);
    const int cols = static_cast<int>(l.door["width"].get<float>() / 64), rows = static_cast<int>(l.door["height"].get<float>() / 64);
    auto doorway = [&](bool walkable) {
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
          int x = x0 + c, y = map.height - 1 - (y0top + r);
          EXPECT_EQ(grid->nodes[static_cast<size_t>(y) * map.width + x].walkable, walkable) << "cell " << x << ", " << y;
        }
      }
    };
    auto agreesWithAFreshScan = [&](const char* when) {
      SCOPED_TRACE(when);
      std::vector<bool> kept;
      for (const GridNode& n : grid->nodes) kept.push_back(n.walkable);
      grid->Scan();
      for (const GridNode& n : grid->nodes) {
        EXPECT_EQ(kept[static_cast<size_t>(n.index)], n.walkable) << "cell " << n.x << ", " << n.y;
      }
    };
    doorway(false);
    door->Open();
    agreesWithAFreshScan("opening");
    doorway(true);
    h.StepSeconds(0.6f);
    door->Close();
    h.StepSeconds(0.5f);
    agreesWithAFreshScan("shut");
    doorway(false);
    door->OpenQuick();
    h.Step();
    agreesWithAFreshScan("opening quickly");
    doorway(true);
    h.StepSeconds(2.5f);
    agreesWithAFreshScan("shut again by itself");
    doorway(false);

    Destroy(root);
    h.Step();
    Templates::ClearRegistrations();
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DoorGrid, ::testing::Values(30.0f, 60.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
