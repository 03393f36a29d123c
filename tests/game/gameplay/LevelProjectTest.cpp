/*
 * Tests the level project, the list of classes and fields a map may use, against the shipped maps
 * and against small hand-made input. One test holds every shipped map to the shipped project. The
 * other builds a project and a map in memory, so each refusal comes from a known object. Reading
 * fills either the project or an error text, and Check returns one line per problem, so an empty
 * list means the map agrees with the project.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/LevelProject.h"

namespace {

// Uses EXPECT because ASSERT needs a function that returns void. After a failed read the caller
// still gets a project, and its own checks run on that.
LevelProject ShippedProject() {
  LevelProject project;
  std::string error;
  std::string path = hush::Assets::Find("levels/" + std::string(LevelProject::kFileName)).string();
  EXPECT_TRUE(LevelProject::ReadFile(path, project, error)) << error;
  return project;
}

// The designer's list is the game's: every class the shipped maps place is in the project with
// the fields they use, and every class the game reads is offered to the designer.
TEST(LevelProjectTest, TheShippedProjectListsEveryClassAndFieldTheShippedMapsUse) {
  LevelProject project = ShippedProject();
  std::set<std::string> used;
  for (const std::string& stem : LevelMapNames::ShippedMaps()) {
    SCOPED_TRACE(stem);
    LevelMap map;
    std::string error;
    ASSERT_TRUE(LevelMap::ReadAsset(stem, map, error)) << error;
    // Comparing with an empty list, not just testing for emptiness, prints the problems themselves
    // on failure.
    EXPECT_EQ(project.Check(map), std::vector<std::string>{});
    for (const LevelObject& o : map.objects) used.insert(o.className);
  }
  for (const char* c : {"StartPoint", "MissionPoint", "Door", "Cabinet", "Holepipe", "SpawnArea", "Room", "DoctorBoss",
                        "DecoLamp", "DecoFan", "DecoBalloon", "EndPoint", "Machine", "Decoration"}) {
    EXPECT_TRUE(project.HasClass(c)) << c;
  }
  // Objects without a class of their own were collected under the empty name, which is no class to
  // look up.
  used.erase("");
  for (const std::string& c : used) EXPECT_TRUE(project.HasClass(c)) << c;
  // Stops before the indexing below if the count is off. The order of the fields counts too, as
  // the first is checked by position.
  ASSERT_EQ(project.FieldsOf("MissionPoint").size(), 3u);
  EXPECT_EQ(project.FieldsOf("MissionPoint")[0].name, "missionIngameName");
  EXPECT_EQ(project.FieldsOf("MissionPoint")[0].type, "int");
}

// A map is refused for what the project does not list, one line each, naming the object and
// the field; a tile object without a class of its own passes (its tile gives it one).
TEST(LevelProjectTest, RefusesClassesAndFieldsTheProjectDoesNotList) {
  LevelProject project;
  std::string error;
  // Only a class usable on objects counts: Door does, while Tile is for tiles and Kind is an enum.
  ASSERT_TRUE(LevelProject::Read(R"({"propertyTypes": [
      {"type": "class", "name": "Door", "useAs": ["object"], "members": [{"name": "open", "type": "bool", "value": false}]},
      {"type": "class", "name": "Tile", "useAs": ["tile"], "members": []},
      {"type": "enum", "name": "Kind", "values": ["a"]}]})",
                                 "p.tiled-project", project, error))
      << error;
  EXPECT_TRUE(project.HasClass("Door"));
  EXPECT_FALSE(project.HasClass("Tile"));
  LevelMap map;
  map.file = "m.tmj";
  auto object = [](std::string cls, uint32_t gid, nlohmann::json props) {
    LevelObject o;
    o.layer = "props";
    o.id = 7;
    o.className = std::move(cls);
    o.gid = gid;
    // An object made with {} gets a null value here, which has no items, so it ends up without
    // fields.
    for (auto& [k, v] : props.items()) o.properties.values[k] = v;
    return o;
  };
  // The first two must pass: a Door with a proper bool, and a classless object with tile 70. The
  // other three each give one problem, in this order. The last shows that 1 is not taken for true.
  map.objects = {object("Door", 0, {{"open", true}}), object("", 70, {}), object("Wardrobe", 0, {}),
                 object("Door", 0, {{"colour", "red"}}), object("Door", 0, {{"open", 1}})};
  std::vector<std::string> problems = project.Check(map);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("class \"Wardrobe\" is not one the level project lists"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("field \"colour\" is not one a Door has"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("field open: expected bool, got an int"), std::string::npos) << problems[2];
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  for (const std::string& p : problems) EXPECT_EQ(p.rfind("m.tmj: ", 0), 0u) << p;

  // In turn: not an object, no propertyTypes, a class without a name, and a member whose name is a
  // number.
  for (const char* bad : {"[1]", "{}", R"({"propertyTypes": [{"type": "class"}]})",
                          R"({"propertyTypes": [{"type": "class", "name": "A", "useAs": ["object"], "members": [{"name": 1}]}]})"}) {
    LevelProject broken;
    EXPECT_FALSE(LevelProject::Read(bad, "bad.tiled-project", broken, error)) << bad;
    EXPECT_EQ(error.rfind("bad.tiled-project: ", 0), 0u) << error;
  }
}

}  // namespace
