#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gameplay/FallbackLevelMap.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelRoomExits.h"

using nlohmann::json;

namespace {

// The built-in house: a hall (tiles 2 to 15 across) with a door into the den (17 to 37 across,
// 2 to 9 down) and one into the pantry below it (11 to 19 down), and an arch (tiles 31 to 34
// across in row 10) from the den into the pantry.
constexpr int kWidth = 40;
constexpr int kWallGid = 22;

void SetTile(json& map, int x, int row, int gid) {
  for (json& layer : map["layers"]) {
    if (layer["name"] == "tiles") layer["data"][static_cast<size_t>(row * kWidth + x)] = gid;
  }
}

void WallTheArch(json& map) {
  for (int x = 31; x <= 34; ++x) SetTile(map, x, 10, kWallGid);
}

LevelMap Read(const json& map) {
  LevelMap out;
  std::string error;
  EXPECT_TRUE(LevelMap::Read(map.dump(), "house.tmj", out, error)) << error;
  return out;
}

// Den, then pantry.
std::vector<int> WaysOutOfDenAndPantry(const json& map) {
  LevelMap read = Read(map);
  std::vector<int> ways;
  for (const LevelRoomExits::Room& room : LevelRoomExits::Count(read)) {
    if (room.room->name != "Hall") ways.push_back(room.waysOut);
  }
  return ways;
}

TEST(LevelRoomExitsTest, WaysOutAreCountedOnThePathGrid) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::vector<int> denAndPantry;
  };
  const Case cases[] = {
      {"a door each and the arch between: a loop", [](json&) {}, {2, 2}},
      {"the arch walled up: each has its door only", WallTheArch, {1, 1}},
      // A niche in the den's north wall leads nowhere.
      {"a niche is no way out", [](json& m) { WallTheArch(m); SetTile(m, 20, 1, 1); }, {1, 1}},
      // A one-tile gap beside the den's door, into the same hall, is a second road round.
      {"a second gap into the same room", [](json& m) { WallTheArch(m); SetTile(m, 16, 9, 1); }, {2, 1}},
      // Furniture across the arch closes it as a wall would.
      {"a solid cabinet across the arch",
       [](json& m) {
         for (json& layer : m["layers"]) {
           if (layer["name"] != "props") continue;
           layer["objects"].push_back({{"id", 14}, {"name", "Cabinet"}, {"type", "Cabinet"}, {"x", 1984}, {"y", 640},
                                       {"width", 256}, {"height", 64}, {"rotation", 0}, {"visible", true}});
         }
       },
       {1, 1}},
  };
  for (const Case& c : cases) {
    json map = json::parse(kFallbackLevelMap);
    c.change(map);
    EXPECT_EQ(WaysOutOfDenAndPantry(map), c.denAndPantry) << c.what;
  }
}

// Both dead ends get their line, each naming the room, where it is and the goal it holds.
TEST(LevelRoomExitsTest, EachDeadEndRoomIsNamedWhereItIs) {
  json map = json::parse(kFallbackLevelMap);
  WallTheArch(map);
  LevelMap read = Read(map);
  std::vector<std::string> lines;
  for (const LevelRoomExits::Room& room : LevelRoomExits::Count(read)) {
    if (room.DeadEnd()) lines.push_back(LevelRoomExits::DeadEndLine(read, room));
  }
  const std::vector<std::string> expected = {
      "house.tmj: room \"Den\" (layer \"rooms\" object 2 (\"Room\")) at tiles 17 to 37 across, 2 to 9 down: expected "
      "at least 2 ways out for a room holding MissionPoint \"Mission1\", got 1",
      "house.tmj: room \"Pantry\" (layer \"rooms\" object 3 (\"Room\")) at tiles 17 to 37 across, 11 to 19 down: "
      "expected at least 2 ways out for a room holding MissionPoint \"Mission2\", got 1",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
