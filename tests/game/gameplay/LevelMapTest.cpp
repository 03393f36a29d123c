/*
 * Checks how level maps are read, refused, built into levels and chosen for a run. The map refusal
 * tests damage a parsed copy of the built-in layout and compare the error line that comes back.
 * The tests over the shipped maps read each one, build it with LevelBuilder, compare the resulting
 * components with what the map says, and destroy the level before going on to the next. Templates,
 * the map library and the asset search folders are reached through static calls, so the tests that
 * set them up clear them again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/DoctorBoss.h"
#include "game/gameplay/FallbackLevelMap.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/actors/LevelController.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/ModeParametersCatalogue.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/FixRotation.h"
#include "game/props/Local2Rotation.h"
#include "game/props/LocalPointsMove.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;
using nlohmann::json;

namespace {

// Parses anew on each call, so a test can damage its copy without touching another's.
json FallbackMap() { return json::parse(kFallbackLevelMap); }

// Returns a reference into the map, so edits through it change the map itself. It stops being
// valid once the layers array grows or loses an entry. A missing name throws, which ends the test
// instead of editing nothing.
json& Layer(json& map, const std::string& name) {
  for (json& l : map["layers"]) {
    if (l["name"] == name) return l;
  }
  throw std::runtime_error("no layer " + name);
}

// Finds the first object of the class in the layer's order, so with several MissionPoints only the
// first is changed. Adding to the same objects array can invalidate the returned reference.
json& Object(json& map, const std::string& layer, const std::string& cls) {
  for (json& o : Layer(map, layer)["objects"]) {
    if (o["type"] == cls) return o;
  }
  throw std::runtime_error("no " + cls);
}

// Sends the damaged map through the same text reader the game's files use, by dumping it back to
// JSON. A map that is accepted by mistake fails here, and the returned error is then whatever Read
// left in it.
std::string ReadError(const json& map) {
  LevelMap out;
  std::string error;
  EXPECT_FALSE(LevelMap::Read(map.dump(), "house.tmj", out, error));
  return error;
}

// The broken-map cases all start from this layout, so it has to read without fault for their
// errors to come from the damage alone.
TEST(LevelMapTest, TheBuiltInLayoutIsAGoodMap) {
  LevelMap map;
  std::string error;
  ASSERT_TRUE(LevelMap::Read(kFallbackLevelMap, "fallback", map, error)) << error;
  EXPECT_EQ(map.ObjectsOf("StartPoint").size(), 1u);
}

// Each broken map gives one line that names the file, where the fault is and what was expected.
TEST(LevelMapTest, BrokenMapsEachGiveTheirOneLine) {
  // One kind of damage: a label for the trace, the edit that makes it, and the start of the error
  // line it must give. The line may stop early where the rest is a count or a place not worth
  // pinning down.
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* line;
  };
  // The number after "object" is the id written in the map, not a position in the layer: the
  // doctor added with id 20 is reported as object 20.
  const Case cases[] = {
      {"missing layer",
       [](json& m) {
         auto& layers = m["layers"];
         for (size_t i = 0; i < layers.size(); ++i) {
           // Erasing moves the later layers down one place, so the next one is stepped over. That
           // does no harm while a single layer has this name.
           if (layers[i]["name"] == "props") layers.erase(i);
         }
       },
       "house.tmj: field layers: expected an object layer \"props\""},
      {"unknown class", [](json& m) { Object(m, "props", "Holepipe")["type"] = "Sofa"; },
       "house.tmj: field layer \"props\" object 9 (\"Sofa\").class: expected Door, Cabinet, Holepipe or Machine"},
      {"class under its newer key", [](json& m) { Object(m, "props", "Holepipe")["class"] = "Bathtub"; },
       "house.tmj: field layer \"props\" object 9 (\"Bathtub\").class: expected Door, Cabinet, Holepipe or Machine"},
      {"no start point", [](json& m) { Object(m, "points", "StartPoint")["type"] = "EndPoint"; },
       "house.tmj: field layer \"points\": expected exactly one StartPoint, got 0"},
      {"unreachable mission point",
       [](json& m) {
         // The room the first mission point is in (tiles 17 to 37 across, 2 to 9 down) goes
         // dark: nothing around the point can be walked on.
         for (int y = 2; y <= 9; ++y) {
           // Tile data is one flat list, row after row from the top, 40 ids to a row: column 17 of
           // row 2 is entry 2 * 40 + 17 = 97.
           for (int x = 17; x <= 37; ++x) Layer(m, "tiles")["data"][static_cast<size_t>(y * 40 + x)] = 0;
         }
       },
       "house.tmj: field layer \"points\" object 11 (\"MissionPoint\"): expected a place on or next to a walkable "
       "cell reachable from the start point (doors open)"},
      {"wrong data length", [](json& m) { Layer(m, "tiles")["data"].erase(0); },
       "house.tmj: field layer \"tiles\".data: expected 40 x 22 = 880 tile ids, got 879"},
      {"non-CSV tiles",
       [](json& m) {
         Layer(m, "tiles")["encoding"] = "base64";
         // The data becomes a string as well, as encoded tiles would be. The expected line shows
         // that the encoding is reported, not the type or length of the data.
         Layer(m, "tiles")["data"] = "AAAA";
       },
       "house.tmj: field layer \"tiles\".encoding: expected CSV tile data"},
      {"infinite map", [](json& m) { m["infinite"] = true; }, "house.tmj: field infinite: expected false"},
      {"tile id of no tileset", [](json& m) { Layer(m, "tiles")["data"][5] = 999; },
       "house.tmj: field layer \"tiles\".data[5]: expected a tile id of one of the map's tilesets, got 999"},
      {"property of the wrong kind",
       [](json& m) {
         // The property exists under the right name but holds text, so the fault is its kind and
         // not its absence.
         Object(m, "points", "MissionPoint")["properties"] = json::array({{{"name", "missionIngameName"}, {"value", "two"}}});
       },
       "house.tmj: field layer \"points\" object 11 (\"MissionPoint\").properties.missionIngameName: expected a whole number"},
      {"room without a hiding place",
       [](json& m) {
         for (json& o : Layer(m, "props")["objects"]) {
           // With tiles of 64, x = 2000 lies in column 31 (2000 / 64 = 31.25). All hiding places
           // move there, which leaves room 1 with none.
           if (o["type"] == "Cabinet" || o["type"] == "Holepipe") o["x"] = 2000;
         }
       },
       "house.tmj: field layer \"rooms\" object 1 (\"Room\"): expected a Cabinet or a Holepipe inside the room"},
      {"not JSON", [](json& m) { m = "{"; }, "house.tmj: field (top level): expected an object"},
      {"doctor without a circuit",
       [](json& m) { Layer(m, "spawns")["objects"].push_back({{"id", 20}, {"type", "DoctorBoss"}, {"x", 300}, {"y", 300}, {"point", true}}); },
       "house.tmj: field layer \"spawns\" object 20 (\"DoctorBoss\").polyline: expected the doctor's circuit: a polyline or "
       "polygon of two points or more"},
      {"doctor's circuit of one point",
       [](json& m) {
         Layer(m, "spawns")["objects"].push_back(
             {{"id", 20}, {"type", "DoctorBoss"}, {"x", 300}, {"y", 300}, {"polyline", {{{"x", 0}, {"y", 0}}}}});
       },
       "house.tmj: field layer \"spawns\" object 20 (\"DoctorBoss\").polyline: expected 2 to 1024 vertices, got 1"},
      {"doctor's stop out of reach",
       [](json& m) {
         // Vertices are offsets from the object's own x and y. The third lands at 300 + 2240 =
         // 2540 across and 300 - 240 = 60 down, which is column 39 of row 0, the outer corner of
         // the map. The first two stay near the start, so the index reported is 2. The shape is
         // given as a polygon, yet the error still calls it polyline.
         json line = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}, {{"x", 2240}, {"y", -240}}};
         Layer(m, "spawns")["objects"].push_back({{"id", 20}, {"type", "DoctorBoss"}, {"x", 300}, {"y", 300}, {"polygon", line}});
       },
       "house.tmj: field layer \"spawns\" object 20 (\"DoctorBoss\").polyline[2]: expected a place on or next to a walkable "
       "cell reachable from the start point (doors open)"},
      {"a line drawn for another class",
       [](json& m) { Object(m, "points", "MissionPoint")["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}}; },
       "house.tmj: field layer \"points\" object 11 (\"MissionPoint\").polyline: expected a rectangle, a point or a tile "
       "(only a DoctorBoss is a line)"},
      {"furniture without its tile",
       [](json& m) {
         // A swinging lamp needs no tile; a piece of furniture does.
         json lamp = {{"id", 21}, {"type", "DecoLamp"}, {"x", 300}, {"y", 300}, {"point", true}};
         // The sofa has neither a class nor a gid, so nothing says what it is. The lamp before it
         // must pass, or the error would name object 21.
         json sofa = {{"id", 22}, {"type", ""}, {"x", 400}, {"y", 300}, {"point", true}};
         m["layers"].push_back({{"name", "decoration"}, {"type", "objectgroup"}, {"objects", {lamp, sofa}}});
       },
       "house.tmj: field layer \"decoration\" object 22.gid: expected a tile object (a piece of furniture from a tileset)"},
      // Limits a map the game can play within: a checked map once took the physics down.
      {"too large",
       [](json& m) {
         // The map width, the layer width and the data length (300 * 22 = 6600 ids) are changed
         // together, so they agree and the size limit is what gets reported, even though every
         // tile is now empty.
         m["width"] = 300;
         Layer(m, "tiles")["width"] = 300;
         Layer(m, "tiles")["data"] = json(std::vector<int>(300 * 22, 0));
       },
       "house.tmj: field width: expected a map of at most 256 x 256 tiles, got 300 x 22"},
      {"too many objects",
       [](json& m) {
         // These come on top of the objects the layout already has, so the total is sure to pass
         // the limit. The expected line leaves that total out, so the layout can gain objects
         // without breaking this case.
         for (int i = 0; i < LevelMap::kMaxObjects; ++i) {
           Layer(m, "points")["objects"].push_back({{"id", 100 + i}, {"type", "EndPoint"}, {"x", 300}, {"y", 300}, {"point", true}});
         }
       },
       "house.tmj: field layers: expected at most 2000 objects in all, got "},
      {"cabinets stacked",
       [](json& m) {
         // This is a copy, not a reference, because the loop adds to the very array the original
         // sits in.
         json cabinet = Object(m, "props", "Cabinet");
         // The copies keep the original's place, so with a limit of 6 the cell holds 6 copies and
         // the original, 7 in all.
         for (int i = 0; i < LevelMap::kMaxSolidsPerCell; ++i) {
           cabinet["id"] = 100 + i;
           Layer(m, "props")["objects"].push_back(cabinet);
         }
       },
       "house.tmj: field layer \"props\": expected at most 6 solid pieces (cabinets, machines, solid furniture) over one "
       "cell, got 7 over the cell at tile "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json map = FallbackMap();
    c.breakIt(map);
    std::string error = ReadError(map);
    // Compares only as many characters as the expected line has, so a case can leave its ending
    // open. The full error is printed on failure.
    EXPECT_EQ(error.substr(0, std::string(c.line).size()), c.line) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(LevelMapTest, TheGameSkipsABrokenMapWithOneErrorLine) {
  TestHarness h;
  LevelMapLibrary::Clear();
  EXPECT_EQ(LevelMapLibrary::Get("no_such_map"), nullptr);
  // Counted before the second lookup below, so this covers the missing map alone. Whether the
  // refused path logs anything is not checked.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no_such_map.tmj"));
  EXPECT_EQ(LevelMapLibrary::Get("../data/modes"), nullptr) << "a stem never leaves the levels folder";
  LevelMapLibrary::Clear();
}

// The checker's idea of a walkable cell is the game's: for every shipped map the grid scanned
// from the built layout's physics agrees cell for cell with what the checker walked, so a map
// the checker passes is one the actors can cross.
TEST(LevelMapTest, EveryShippedMapPassesAndItsScannedGridMatchesTheChecker) {
  TestHarness h;
  // Starts from an empty set of registrations, so templates left by another test cannot take part
  // in building these levels.
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  std::vector<std::string> maps = LevelMapNames::ShippedMaps();
  // Without a minimum, an empty list would skip the loop and the test would pass with no map
  // checked.
  ASSERT_GE(maps.size(), 8u);
  for (const std::string& stem : maps) {
    SCOPED_TRACE(stem);
    LevelMap map;
    std::string error;
    ASSERT_TRUE(LevelMap::ReadAsset(stem, map, error)) << error;
    GameObject* root = LevelBuilder::Build(map, "Level/" + stem);
    auto* grid = root->GetComponent<GridGraph>();
    // The scan reads the colliders of the built level, so it has to come after Build and before
    // the nodes are compared.
    grid->Scan();
    std::vector<uint8_t> walk = map.WalkableCells();
    int differ = 0;
    // Shut doors block their cells in the game's grid (they tell it when they open); the checker
    // counts doors open, so door cells are left out of the comparison.
    QueryFilter2D doors{.layerMask = 1u << GameLayers::kDoor, .includeTriggers = false};
    PhysicsWorld::QueryBatch batch(PhysicsWorld::Get());
    for (const GridNode& n : grid->nodes) {
      // A node is left out when a circle of the checker's scan radius around it touches a door, so
      // cells a door merely reaches into are skipped too.
      if (Physics2D::OverlapCircle(glm::vec2(n.position), LevelMap::kScanRadius, doors)) continue;
      // Adds one for each cell where the two disagree. The node's index addresses the checker's
      // list directly, so both must number their cells in the same order. Counting gives one
      // failure per map instead of one per cell.
      differ += n.walkable != (walk[static_cast<size_t>(n.index)] != 0);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(root->GetComponent<LevelController>()->listMissionIngame.size(), map.ObjectsOf("MissionPoint").size());
    EXPECT_TRUE(root->GetComponent<LevelController>()->startPoint);
    // Room to spare under the limits the checker enforces, for larger layouts to come.
    EXPECT_LE(std::max(map.width, map.height), LevelMap::kMaxTilesAcross / 2);
    // Half the limits named in the refusals above: 1000 objects here, and 3 solid pieces over one
    // cell below.
    EXPECT_LE(static_cast<int>(map.objects.size()), LevelMap::kMaxObjects / 2);
    EXPECT_LE(map.MostSolidsOverACell(), LevelMap::kMaxSolidsPerCell / 2);
    Destroy(root);
    // Steps once after Destroy before the next level is built. A collider still standing in the
    // shared physics world would block cells in the next scan.
    h.Step();
  }
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Templates::ClearRegistrations();
}

// What a map draws beyond the rooms: the doctor walks the circuit drawn for it, point by point in
// the map's order, and every moving decoration is built moving.
TEST(LevelMapTest, DoctorsWalkTheirDrawnCircuitAndDecorationMoves) {
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  int doctors = 0;
  for (const std::string& stem : LevelMapNames::ShippedMaps()) {
    SCOPED_TRACE(stem);
    LevelMap map;
    std::string error;
    ASSERT_TRUE(LevelMap::ReadAsset(stem, map, error)) << error;
    GameObject* root = LevelBuilder::Build(map, "Level/" + stem);
    std::vector<DoctorBoss*> built = root->GetComponentsInChildren<DoctorBoss>();
    std::vector<const LevelObject*> drawn = map.ObjectsOf("DoctorBoss");
    // Stops here on a mismatch, since the loop below indexes both lists with the same number. The
    // pairing also relies on the built doctors coming back in the order the map lists them.
    ASSERT_EQ(built.size(), drawn.size());
    for (size_t d = 0; d < drawn.size(); ++d) {
      const std::vector<glm::vec2>& path = drawn[d]->path;
      ASSERT_EQ(built[d]->listPoint.size(), path.size());
      // The doctor starts on the first vertex of its circuit, so path[0] is both its own position
      // and its first stop.
      EXPECT_NEAR(glm::distance(glm::vec2(built[d]->transform().position()), path[0]), 0.0f, 1e-4f);
      for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(glm::distance(glm::vec2(built[d]->listPoint[i]->transform().position()), path[i]), 0.0f, 1e-4f) << i;
      }
      ++doctors;
    }
    size_t moving = map.ObjectsOf("DecoLamp").size() + map.ObjectsOf("DecoFan").size() + map.ObjectsOf("DecoBalloon").size();
    EXPECT_GT(moving, 0u) << "every shipped level has something moving";
    // These counts cover the whole built level, so they fail when a decoration lacks its moving
    // component and also when some other object carries one.
    EXPECT_EQ(root->GetComponentsInChildren<Local2Rotation>().size(), map.ObjectsOf("DecoLamp").size());
    EXPECT_EQ(root->GetComponentsInChildren<FixRotation>().size(), map.ObjectsOf("DecoFan").size());
    EXPECT_EQ(root->GetComponentsInChildren<LocalPointsMove>().size(), map.ObjectsOf("DecoBalloon").size());
    Destroy(root);
    h.Step();
  }
  EXPECT_GE(doctors, 6) << "the bird and captain layouts each have their doctor";
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Templates::ClearRegistrations();
}

// A broken map in a parameter entry, as a run meets it: one error line naming the map and what is
// wrong, and the level is played on another layout (here the built-in one), start point and all.
TEST(LevelMapTest, ARunSkipsABrokenMapOfItsEntryForAWorkingLayout) {
  TestHarness h;
  // The broken map goes into a folder under the harness's settings directory, laid out like the
  // real assets with a levels subfolder, so the normal lookup finds it.
  std::filesystem::path assets = h.settingsDir() / "assets";
  std::filesystem::create_directories(assets / "levels");
  json broken = FallbackMap();
  Object(broken, "points", "StartPoint")["type"] = "EndPoint";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything reads it.
  std::ofstream(assets / "levels" / "broken_house.tmj") << broken.dump();
  Assets::AddSearchFolder(assets);
  LevelMapLibrary::Clear();
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  gc->levelControllerPref = {"Level/broken_house"};
  gc->fallbackLevelPref = {"Level/fallback"};
  // No aiPref is set in this test, which goes with a count of 0.
  gc->targetCountAi = 0;
  gc->playerPref = {TemplateNames::kPlayer};
  gc->keyLevel = {TemplateNames::kKeyLevel};
  // The fields above must be filled in before the first step, as the level is expected to stand
  // once these three are done.
  h.Step(3);
  ASSERT_TRUE(gc->levelController);
  EXPECT_EQ(gc->levelController->gameObject()->name, "Level/fallback");
  EXPECT_TRUE(gc->levelController->startPoint);
  // Exactly one: the broken map may not be reported twice, and taking the other layout may not log
  // an error of its own.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "broken_house.tmj: field layer \"points\": expected exactly one StartPoint"));
  // Left in place, this folder would let later tests find the broken map.
  Assets::ClearSearchFolders();
  LevelMapLibrary::Clear();
  Templates::ClearRegistrations();
}

TEST(LevelMapTest, ParameterTableNamesTwoShippedLayoutsPerEntryAndRefusesStrangeOnes) {
  TestHarness h;
  std::vector<ModeParameters> modes;
  ASSERT_TRUE(ModeParametersCatalogue::LoadAsset(modes));
  ASSERT_GE(modes.size(), 4u);
  for (const ModeParameters& m : modes) EXPECT_GE(m.levelsController.size(), 2u);
  const std::string entry = R"({"id": "BabyBird", "targetCountAi": 1, "timerTotale": 30, "levels": ["birds_cottage"]})";
  // Puts three good entries before the one under test. That meets the minimum of four, and the
  // entry under test is always entries[3] in the error.
  auto table = [&](const std::string& last) { return R"({"entries": [)" + entry + "," + entry + "," + entry + "," + last + "]}"; };
  // The first case is the only one that falls short of four entries. Each of the others has one
  // bad value, such as a timerTotale of 75 where 59 is the highest allowed.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"entries": []})", "params.json: field entries: expected at least 4 entries"},
      {table(R"({"id": "Birds", "targetCountAi": 1, "timerTotale": 30, "levels": ["birds_cottage"]})"),
       "params.json: field entries[3].id: expected BabyBird, CaptainWoggle or Missioin"},
      {table(R"({"id": "BabyBird", "targetCountAi": 1, "timerTotale": 30, "levels": ["../data/modes"]})"),
       "params.json: field entries[3].levels[0]: expected the name of a map"},
      {table(R"({"id": "BabyBird", "targetCountAi": 1, "timerTotale": 30, "levels": []})"),
       "params.json: field entries[3].levels: expected at least one level map"},
      {table(R"({"id": "BabyBird", "targetCountAi": 1, "timerTotale": 75, "levels": ["birds_cottage"]})"),
       "params.json: field entries[3].timerTotale: expected a whole number from 0 to 59"},
  };
  for (const auto& [text, line] : cases) {
    SCOPED_TRACE(line);
    // Each case must log one error of its own, so lines from the case before are dropped first.
    h.log().Clear();
    // Loads over a filled list, to show that a refused table does not empty or shorten it.
    std::vector<ModeParameters> kept = modes;
    EXPECT_FALSE(ModeParametersCatalogue::LoadFromText(text, "params.json", kept));
    EXPECT_EQ(kept.size(), modes.size()) << "what was loaded stays";
    // Has to stop the test on failure, because the message below takes the last log line and needs
    // the log not to be empty.
    ASSERT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, line)) << h.log().Lines().back().text;
  }
}

}  // namespace
