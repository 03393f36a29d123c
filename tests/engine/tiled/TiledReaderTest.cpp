/*
 * Checks how ReadTiledMap turns a map's JSON into a TiledMap, with embedded and external tilesets,
 * image collections and nested layers, and which message a broken map gives. The tests take one
 * small valid map, edit its JSON tree and send it back through text, so the reader sees what a
 * file would hold. External tilesets come from an in-memory table that also counts the requests.
 * Errors are compared by a telling part: file, field path, then what was expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tiled/TiledMap.h"

namespace hush {
namespace {

using Json = nlohmann::json;

// A 2 x 1 map as the editor writes it: one embedded tileset ("walls", ids 1..4), a tile layer
// "floor", an object layer "props" with a door (id 7) and a patrol line (id 8).
Json SmallMap() {
  // The tests edit this by position. An added tileset becomes tilesets[1] and starts at 5, the
  // first id after walls (1..4); an added object becomes layers[1].objects[2].
  return Json::parse(R"({
    "orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 32, "tileheight": 32,
    "tilesets": [{"firstgid": 1, "name": "walls", "tilewidth": 32, "tileheight": 32, "tilecount": 4,
                  "columns": 2, "image": "walls.png", "imagewidth": 64, "imageheight": 64}],
    "layers": [
      {"name": "floor", "type": "tilelayer", "width": 2, "height": 1, "data": [1, 2]},
      {"name": "props", "type": "objectgroup", "objects": [
        {"id": 7, "type": "Door", "x": 0, "y": 0, "width": 32, "height": 32,
         "properties": [{"name": "locked", "type": "bool", "value": true}]},
        {"id": 8, "x": 4, "y": 4, "polyline": [{"x": 0, "y": 0}, {"x": 20, "y": 0}]}]}]})");
}

// An image collection: every tile a picture of its own, no sheet.
Json Furniture(int tileCount = 2) {
  // Tile n is 40 + n pixels wide and has its own file name, so a test can tell which picture it
  // got. Tile 1 is the one with a type to look for.
  Json tiles = Json::array();
  for (int id = 0; id < tileCount; ++id) {
    tiles.push_back({{"id", id}, {"image", "furniture/" + std::to_string(id) + ".png"}, {"imagewidth", 40 + id},
                     {"imageheight", 80}, {"type", id == 1 ? "Cabinet" : ""}});
  }
  // Unlike a sheet, the set has zero columns and no image of its own. The first id is left out: a
  // test that embeds the set adds it, and for an external set the map's entry gives it.
  return {{"name", "furniture"}, {"tilewidth", 64}, {"tileheight", 96}, {"tilecount", tileCount}, {"columns", 0},
          {"tiles", tiles}};
}

// Hands out the texts of the files a map names, and counts what was asked for.
struct Files {
  std::map<std::string, std::string> texts;
  std::map<std::string, int> asked;

  // The returned function works on this object through a captured pointer, so the Files must
  // outlive it and stay where it is.
  TiledFileReader Reader() {
    return [this](const std::string& path, std::string& text) {
      ++asked[path];
      auto it = texts.find(path);
      if (it == texts.end()) return false;
      text = it->second;
      return true;
    };
  }
};

struct Read {
  bool ok = false;
  TiledMap map;
  std::string error;
};

// The default reader is an empty function, so a map read without one has to make do with embedded
// tilesets. The file name is m.tmj throughout, and the error checks rely on it.
Read ReadMap(const Json& map, const TiledFileReader& reader = {}) {
  Read r;
  r.ok = ReadTiledMap(map.dump(), "m.tmj", r.map, r.error, reader);
  return r;
}

TEST(TiledReader, AnExternalTilesetComesFromItsOwnFileAndKeepsTheMapsFirstIdAndSource) {
  Json map = SmallMap();
  map["tilesets"].push_back({{"firstgid", 5}, {"source", "sets/furniture.tsj"}});
  // The external file carries neither (the editor writes neither there): a stray one is ignored.
  Json external = Furniture();
  // The 99 must lose to the 5 in the map's entry; otherwise gid 6 would lie in no tileset and the
  // read would fail.
  external["firstgid"] = 99;
  Files files;
  files.texts["sets/furniture.tsj"] = external.dump();
  map["layers"][1]["objects"].push_back({{"id", 9}, {"x", 0}, {"y", 96}, {"gid", 6}});

  Read r = ReadMap(map, files.Reader());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(files.asked, (std::map<std::string, int>{{"sets/furniture.tsj", 1}}));
  ASSERT_EQ(r.map.tilesets.size(), 2u);
  EXPECT_EQ(r.map.tilesets[0].source, "");
  const TiledTileset& ts = r.map.tilesets[1];
  EXPECT_EQ(ts.firstGid, 5u);
  EXPECT_EQ(ts.source, "sets/furniture.tsj");
  EXPECT_EQ(ts.name, "furniture");
  EXPECT_EQ(ts.tileCount, 2);
  EXPECT_EQ(r.map.TilesetFor(4)->name, "walls");
  // Two tiles from 5 on give ids 5 and 6, and 7 is one past the end. The address is compared, so
  // TilesetFor must point into the map's own list.
  EXPECT_EQ(r.map.TilesetFor(6), &ts);
  EXPECT_EQ(r.map.TilesetFor(7), nullptr);
  ASSERT_NE(r.map.TileFor(6), nullptr);
  EXPECT_EQ(r.map.TileFor(6)->type, "Cabinet");
  EXPECT_EQ(r.map.layers[1].objects[2].gid, 6u);
}

TEST(TiledReader, AFaultInAnExternalTilesetNamesTheFileAndFieldWhereItIs) {
  struct Case {
    const char* what;
    const char* text;  // the tileset file's text, null: there is no such file
    bool withReader;
    const char* expected;
  };
  const Json furniture = Furniture();
  Json noCount = furniture;
  noCount.erase("tilecount");
  // A sheet's tiles are its cells: an id past them is a fault (an image collection's may have gaps).
  const Json idPastCount = {{"name", "sheet"}, {"tilewidth", 32}, {"tileheight", 32}, {"tilecount", 2}, {"columns", 2},
                            {"image", "s.png"}, {"imagewidth", 64}, {"imageheight", 32}, {"tiles", {{{"id", 2}}}}};
  // The cases hold bare pointers into these strings, so the strings need names that live as long
  // as the table; a dump().c_str() written into it would dangle.
  const std::string noCountText = noCount.dump(), idPastCountText = idPastCount.dump();
  // A fault in the reference is reported against the map, a fault in the tileset's text against
  // f.tsj, with a field path that starts at that file's own root. With two tiles the sheet's ids
  // run from 0 to 1, so id 2 is refused.
  const Case cases[] = {
      {"no such file", nullptr, true, "m.tmj: field tilesets[1].source: expected a tileset file next to the map, got \"f.tsj\""},
      {"no way to read files", nullptr, false, "m.tmj: field tilesets[1].source:"},
      {"not JSON", "{\"name\": ", true, "f.tsj: "},
      {"no tile count", noCountText.c_str(), true, "f.tsj: field tilecount: expected a whole number"},
      {"a tile past the count", idPastCountText.c_str(), true, "f.tsj: field tiles[0].id: expected a whole number from 0 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json map = SmallMap();
    map["tilesets"].push_back({{"firstgid", 5}, {"source", "f.tsj"}});
    Files files;
    if (c.text) files.texts["f.tsj"] = c.text;
    TiledMap out;
    out.width = 123;  // a failed read leaves what the caller had
    std::string error;
    EXPECT_FALSE(ReadTiledMap(map.dump(), "m.tmj", out, error, c.withReader ? files.Reader() : TiledFileReader{}));
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(out.width, 123);
  }
}

TEST(TiledReader, AnImageCollectionGivesEachTileItsOwnPictureAndNeedsOneForEveryTile) {
  Json map = SmallMap();
  Json furniture = Furniture(3);
  furniture["firstgid"] = 5;
  map["tilesets"].push_back(furniture);
  // A flipped tile object still finds its picture.
  map["layers"][1]["objects"].push_back({{"id", 9}, {"x", 0}, {"y", 96}, {"gid", 0x80000000u | 7u}});
  Read r = ReadMap(map);
  ASSERT_TRUE(r.ok) << r.error;
  const TiledObject& o = r.map.layers[1].objects[2];
  EXPECT_EQ(o.gid, 7u);
  EXPECT_TRUE(o.flips.horizontal);
  const TiledTile* tile = r.map.TileFor(o.gid);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->image, "furniture/2.png");
  EXPECT_EQ(tile->imageWidth, 42);
  EXPECT_EQ(tile->imageHeight, 80);
  EXPECT_EQ(r.map.tilesets[1].image, "");
  EXPECT_EQ(r.map.tilesets[1].columns, 0);

  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    const char* expected;
  };
  // In the first and last case tilecount stays 3 while tiles go, so the two no longer agree. The
  // message names the first id without a picture: 1 after the middle tile is erased, 0 when the
  // whole list is gone.
  const Case faults[] = {
      {"a tile without a picture", [](Json& t) { t["tiles"].erase(1); }, "tilesets[1].tiles: expected an image for tile 1"},
      {"a picture of no size", [](Json& t) { t["tiles"][0].erase("imagewidth"); }, "tilesets[1].tiles[0].imagewidth"},
      {"no tiles at all", [](Json& t) { t.erase("tiles"); }, "tilesets[1].tiles: expected an image for tile 0"},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.what);
    Json broken = SmallMap();
    Json set = Furniture(3);
    set["firstgid"] = 5;
    c.edit(set);
    broken["tilesets"].push_back(set);
    Read b = ReadMap(broken);
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.error.find(std::string("m.tmj: field ") + c.expected), std::string::npos) << b.error;
  }
}

TEST(TiledReader, AnImageCollectionKeepsTheGapOfARemovedTile) {
  // Three pieces were added (ids 0, 1, 2) and the middle one removed: two tiles, ids 0 and 2.
  Json set = Furniture(3);
  set["tiles"].erase(1);
  // The count has to drop with the tile. With 3 here the missing id 1 would be a fault, as the
  // test above shows; with 2 it is a gap.
  set["tilecount"] = 2;
  set["firstgid"] = 5;
  // The set starts at 5, so its tiles are 5 and 7, and 6 is the hole. The first argument is the id
  // a tile object refers to, the second is where the next tileset begins.
  auto mapWith = [&](uint32_t gid, int nextFirstGid) {
    Json map = SmallMap();
    map["tilesets"].push_back(set);
    map["tilesets"].push_back({{"firstgid", nextFirstGid}, {"name", "rugs"}, {"tilewidth", 32}, {"tileheight", 32},
                               {"tilecount", 1}, {"columns", 1}, {"image", "rugs.png"}, {"imagewidth", 32}, {"imageheight", 32}});
    map["layers"][1]["objects"].push_back({{"id", 9}, {"x", 0}, {"y", 96}, {"gid", gid}});
    return map;
  };
  Read r = ReadMap(mapWith(7, 8));
  ASSERT_TRUE(r.ok) << r.error;
  // IdCount spans the gap: highest local id 2 plus one gives 3, though the set has two tiles.
  EXPECT_EQ(r.map.tilesets[1].IdCount(), 3u);
  EXPECT_EQ(r.map.TileFor(7)->image, "furniture/2.png");
  EXPECT_EQ(r.map.TilesetFor(6), nullptr);  // the removed tile
  EXPECT_EQ(r.map.TilesetFor(8)->name, "rugs");

  Read gap = ReadMap(mapWith(6, 8));
  EXPECT_FALSE(gap.ok);
  EXPECT_NE(gap.error.find("object 9.gid: expected a tile id of one of the map's tilesets, got 6"), std::string::npos) << gap.error;
  // The next tileset starts past the highest id, not past the count.
  Read overlap = ReadMap(mapWith(5, 7));
  // By count the set would end before 5 + 2 = 7, but 7 is its tile 2, so a tileset starting there
  // overlaps.
  EXPECT_FALSE(overlap.ok);
  EXPECT_NE(overlap.error.find("m.tmj: field tilesets[2].firstgid"), std::string::npos) << overlap.error;
}

TEST(TiledReader, GroupLayersAreFlattenedInOrderAndImageLayersLeftOut) {
  Json map = SmallMap();
  Json floor = map["layers"][0], props = map["layers"][1];
  Json inner = {{"name", "inner"}, {"type", "group"}, {"layers", Json::array({props})}};
  map["layers"] = Json::array({{{"name", "outer"}, {"type", "group"}, {"layers", Json::array({floor, inner})}},
                               {{"name", "sketch"}, {"type", "imagelayer"}, {"image", "plan.png"}},
                               {{"name", "top"}, {"type", "objectgroup"}, {"objects", Json::array()}}});
  Read r = ReadMap(map);
  ASSERT_TRUE(r.ok) << r.error;
  // Depth first, in file order: floor, then props from two groups down, then top. The groups and
  // the image layer give no entry, so an index here can differ from the one in the file.
  ASSERT_EQ(r.map.layers.size(), 3u);
  EXPECT_EQ(r.map.layers[0].name, "floor");
  EXPECT_EQ(r.map.layers[1].name, "props");
  EXPECT_EQ(r.map.layers[2].name, "top");
  EXPECT_EQ(r.map.FindLayer("outer"), nullptr);
  EXPECT_EQ(r.map.FindLayer("props")->objects[0].properties.GetBool("locked"), true);
}

TEST(TiledReader, EachBrokenFieldIsNamedWithTheFileInOneLine) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    const char* expected;  // what follows "m.tmj: field "
  };
  // The return type must be spelled out: a deduced one would be a copy, and the edits would miss
  // the map.
  auto object = [](Json& m, int i) -> Json& { return m["layers"][1]["objects"][i]; };
  // Paths name tilesets by index and layers by name; an object shows its id, plus its type where
  // it has one. For the flag bits: four tiles from 268435453 end at 268435456, exactly 2^28 and so
  // one too high. 0xC0000005 loses its two top bits and leaves 5, one past the last id of walls.
  const Case cases[] = {
      {"another orientation", [](Json& m) { m["orientation"] = "isometric"; }, "orientation: expected orthogonal"},
      {"an infinite map", [](Json& m) { m["infinite"] = true; }, "infinite: expected false"},
      {"no width", [](Json& m) { m.erase("width"); }, "width: expected a whole number"},
      {"no tilesets", [](Json& m) { m.erase("tilesets"); }, "tilesets: expected an array"},
      {"a nameless tileset", [](Json& m) { m["tilesets"][0].erase("name"); }, "tilesets[0].name: expected a string"},
      // The last id must stay below the flag bits, or a reference to it would read as a flip.
      {"ids into the flag bits", [](Json& m) { m["tilesets"][0]["firstgid"] = 0x0FFFFFFD; }, "tilesets[0].firstgid: expected a first id that keeps the tileset's ids below 2^28 (the bits above are flips), got 268435453"},
      {"a sheet without columns", [](Json& m) { m["tilesets"][0].erase("columns"); }, "tilesets[0].columns: expected 1 or more"},
      {"a layer of another size", [](Json& m) { m["layers"][0]["width"] = 3; }, "layer \"floor\".width: expected the map's size"},
      {"compressed data", [](Json& m) { m["layers"][0]["encoding"] = "base64"; }, "layer \"floor\".encoding: expected CSV"},
      {"too few tiles", [](Json& m) { m["layers"][0]["data"] = {1}; }, "layer \"floor\".data: expected 2 x 1 = 2 tile ids, got 1"},
      {"a tile id as text", [](Json& m) { m["layers"][0]["data"][1] = "2"; }, "layer \"floor\".data[1]: expected a tile id"},
      {"a negative tile id", [](Json& m) { m["layers"][0]["data"][1] = -1; }, "layer \"floor\".data[1]: expected a tile id"},
      {"a tile id of 2^32", [](Json& m) { m["layers"][0]["data"][1] = 4294967296ull; }, "layer \"floor\".data[1]: expected a tile id below 2^32"},
      // The flip bits are cleared first: the unknown id is the one the bits hid.
      {"a flipped unknown tile", [](Json& m) { m["layers"][0]["data"][1] = 0xC0000005u; }, "layer \"floor\".data[1]: expected a tile id of one of the map's tilesets, got 5"},
      {"an unknown layer type", [](Json& m) { m["layers"][0]["type"] = "terrain"; }, "layer \"floor\".type: expected tilelayer"},
      {"an object without x", [&](Json& m) { object(m, 0).erase("x"); }, "layer \"props\" object 7 (\"Door\").x: expected a number"},
      {"a negative size", [&](Json& m) { object(m, 0)["height"] = -1; }, "layer \"props\" object 7 (\"Door\").width: expected a size of 0 or more"},
      {"a text object", [&](Json& m) { object(m, 0)["text"] = {{"text", "hi"}}; }, "layer \"props\" object 7 (\"Door\").text: expected a rectangle"},
      {"a property without value", [&](Json& m) { object(m, 0)["properties"][0].erase("value"); }, "layer \"props\" object 7 (\"Door\").properties[0].value: expected a value"},
      {"a one-point polyline", [&](Json& m) { object(m, 1)["polyline"].erase(1); }, "layer \"props\" object 8.polyline: expected 2 to 1024 vertices, got 1"},
      {"a polygon corner without y", [&](Json& m) {
         // The line goes first, which leaves the polygon as the object's one shape.
         object(m, 1).erase("polyline");
         object(m, 1)["polygon"] = {{{"x", 0}, {"y", 0}}, {{"x", 5}}};
       }, "layer \"props\" object 8.polygon[1].y: expected a number"},
      {"a tile object of no tileset", [&](Json& m) { object(m, 1)["gid"] = 9; }, "layer \"props\" object 8.gid: expected a tile id of one of the map's tilesets, got 9"},
      {"groups ten deep", [](Json& m) {
         Json layer = m["layers"][0];
         // Each pass wraps the layer from the pass before, so g9 ends up outermost and g0 directly
         // round the floor layer. The expected message names a group deep inside, not the one the
         // nesting starts with.
         for (int i = 0; i < 10; ++i) layer = {{"name", "g" + std::to_string(i)}, {"type", "group"}, {"layers", {layer}}};
         m["layers"] = {layer};
       }, "layer \"g0\": expected groups nested at most 8 deep"},
  };
  // The unedited map must read; otherwise the failures below could come from the map itself and
  // not from the edit.
  ASSERT_TRUE(ReadMap(SmallMap()).ok);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json map = SmallMap();
    c.edit(map);
    Read r = ReadMap(map);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind(std::string("m.tmj: field ") + c.expected, 0), 0u) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
  // Not JSON at all: the file, and where the text broke.
  TiledMap out;
  std::string error;
  // The object breaks off after a comma. Just the file name is checked, since no field can be
  // named in a text that does not parse.
  EXPECT_FALSE(ReadTiledMap("{\"width\": 2,", "m.tmj", out, error));
  EXPECT_EQ(error.rfind("m.tmj: ", 0), 0u) << error;
}

}  // namespace
}  // namespace hush
