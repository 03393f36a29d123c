/*
 * Feeds ReadTiledMap small maps whose ids, flag bits, first ids and shapes sit right at the border
 * of what it accepts, and checks both sides of that border. The maps are JSON text put together
 * here with the values under test spliced in, so a number reaches the reader as a file would carry
 * it. Accepted maps are then looked at through TilesetFor and their layers; refused ones must give
 * an error that names the field or the id at fault.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/tiled/TiledMap.h"

namespace hush {
namespace {

// A 2 x 1 map with two embedded tilesets: "a" holds ids 1..4, "b" starts at bFirstGid and holds
// three tiles. The tile layer's second cell and one tile object carry the ids under test.
std::string TwoTilesetMap(uint64_t cell, uint64_t objectGid, int bFirstGid = 10) {
  // The image stays 64 x 64 whatever the count, room for four 32-pixel cells, so counts of 4 and 3
  // both fit.
  auto tileset = [](const char* name, int firstGid, int count) {
    return std::string(R"({"firstgid":)") + std::to_string(firstGid) + R"(,"name":")" + name +
           R"(","tilewidth":32,"tileheight":32,"tilecount":)" + std::to_string(count) +
           R"(,"columns":2,"image":"t.png","imagewidth":64,"imageheight":64})";
  };
  // The first cell is a plain 1, a tile of "a", so a refusal points at the second cell, the object
  // or the tilesets.
  return std::string(R"({"orientation":"orthogonal","width":2,"height":1,"tilewidth":32,"tileheight":32,"tilesets":[)") +
         tileset("a", 1, 4) + "," + tileset("b", bFirstGid, 3) +
         R"(],"layers":[{"name":"floor","type":"tilelayer","width":2,"height":1,"data":[1,)" + std::to_string(cell) +
         R"(]},{"name":"props","type":"objectgroup","objects":[{"id":7,"x":0,"y":32,"width":32,"height":32,"gid":)" +
         std::to_string(objectGid) + "}]}]}";
}

TEST(TiledReaderEdgeCases, TileIdsAreAcceptedUpToEachTilesetsLastTileAndNoFurther) {
  struct Case {
    uint32_t gid;
    bool known;
    const char* tileset;
  };
  const Case cases[] = {
      {4, true, "a"},    // last tile of the first tileset
      {5, false, ""},    // one past it, in the gap before the second
      {9, false, ""},    // just before the second
      {10, true, "b"},   // first of the second
      {12, true, "b"},   // last of the last tileset
      {13, false, ""},   // one past the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gid);
    // The id goes into one place at a time while the other gets 1, which is known, so the layer
    // and the object check are proved separately.
    for (bool inObject : {false, true}) {
      SCOPED_TRACE(inObject ? "tile object" : "tile layer");
      TiledMap map;
      std::string error;
      bool ok = ReadTiledMap(inObject ? TwoTilesetMap(1, c.gid) : TwoTilesetMap(c.gid, 1), "m.tmj", map, error);
      EXPECT_EQ(ok, c.known) << error;
      if (c.known) {
        EXPECT_EQ(inObject ? map.layers[1].objects[0].gid : map.layers[0].data[1], c.gid);
      } else {
        EXPECT_NE(error.find("m.tmj"), std::string::npos) << error;
        EXPECT_NE(error.find(std::to_string(c.gid)), std::string::npos) << error;
      }
    }
  }
  // The same bounds hold for a map built in code.
  TiledMap map;
  std::string error;
  ASSERT_TRUE(ReadTiledMap(TwoTilesetMap(1, 1), "m.tmj", map, error)) << error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gid);
    const TiledTileset* ts = map.TilesetFor(c.gid);
    ASSERT_EQ(ts != nullptr, c.known);
    if (ts) {
      EXPECT_EQ(ts->name, c.tileset);
    }
  }
  EXPECT_EQ(map.TilesetFor(0), nullptr);
}

TEST(TiledReaderEdgeCases, EveryFlagBitIsClearedFromTheIdAndEachFlipComesFromItsOwnBit) {
  constexpr uint32_t kH = 0x80000000u, kV = 0x40000000u, kD = 0x20000000u, kHex = 0x10000000u;
  struct Case {
    uint32_t flags;
    bool h, v, d;
  };
  // kHex has to vanish from the id without setting a flip, and the combined rows show that one bit
  // does not leak into another's flag.
  const Case cases[] = {
      {0, false, false, false},       {kH, true, false, false},      {kV, false, true, false},
      {kD, false, false, true},       {kHex, false, false, false},   {kH | kD, true, false, true},
      {kV | kD, false, true, true},   {kH | kV | kD | kHex, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    TiledFlips flips;
    // 11 is the second tile of "b" (10..12). With kH set the input is 0x8000000B, and 0x0000000B
    // must come back.
    EXPECT_EQ(TiledGid(c.flags | 11u, &flips), 11u);
    EXPECT_EQ(flips.horizontal, c.h);
    EXPECT_EQ(flips.vertical, c.v);
    EXPECT_EQ(flips.diagonal, c.d);

    // Read from a file: the layer keeps the bare id, a tile object its flips too.
    TiledMap map;
    std::string error;
    // The cell uses tile 3 of "a" and the object tile 11 of "b", so a bit left in either id would
    // make it unknown and fail the read.
    ASSERT_TRUE(ReadTiledMap(TwoTilesetMap(c.flags | 3u, c.flags | 11u), "m.tmj", map, error)) << error;
    EXPECT_EQ(map.layers[0].data[1], 3u);
    const TiledObject& o = map.layers[1].objects[0];
    EXPECT_EQ(o.gid, 11u);
    EXPECT_EQ(o.flips.horizontal, c.h);
    EXPECT_EQ(o.flips.vertical, c.v);
    EXPECT_EQ(o.flips.diagonal, c.d);
    ASSERT_NE(map.TilesetFor(o.gid), nullptr);
    EXPECT_EQ(map.TilesetFor(o.gid)->name, "b");
  }
}

TEST(TiledReaderEdgeCases, ATilesetStartingInsideThePreviousOnesTilesIsRefused) {
  // "a" holds ids 1..4: a second tileset may start at 5 or later, not at 4.
  struct Case {
    int bFirstGid;
    bool accepted;
  };
  for (const Case c : {Case{2, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
    SCOPED_TRACE(c.bFirstGid);
    TiledMap map;
    std::string error;
    // The object uses the second tileset's own first id. At 4 that id is known through "a" as
    // well, so the refusal has to come from the overlap and not from an unknown tile.
    bool ok = ReadTiledMap(TwoTilesetMap(1, static_cast<uint32_t>(c.bFirstGid), c.bFirstGid), "m.tmj", map, error);
    EXPECT_EQ(ok, c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("m.tmj"), std::string::npos) << error;
      EXPECT_NE(error.find("firstgid"), std::string::npos) << error;
    } else {
      EXPECT_EQ(map.TilesetFor(static_cast<uint32_t>(c.bFirstGid))->name, "b");
      EXPECT_EQ(map.TilesetFor(4)->name, "a");
    }
  }

  // The previous tileset's size counts also when it lives in a file of its own.
  const std::string external = R"({"name":"ext","tilewidth":32,"tileheight":32,"tilecount":6,"columns":2,)"
                               R"("image":"t.png","imagewidth":64,"imageheight":96})";
  // The external tileset starts at 1 and has six tiles, so it holds 1..6. The map's entry gives no
  // tile count, so a second start at 6 can be refused only once the file has been read; 7 is the
  // first free id. The cell uses 6, the last external tile.
  auto mapWithSecondAt = [](int firstGid) {
    return R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,"tilesets":[)"
           R"({"firstgid":1,"source":"ext.tsj"},{"firstgid":)" +
           std::to_string(firstGid) +
           R"(,"name":"b","tilewidth":32,"tileheight":32,"tilecount":1,"columns":1,"image":"t.png","imagewidth":32,"imageheight":32}],)"
           R"("layers":[{"name":"floor","type":"tilelayer","width":1,"height":1,"data":[6]}]})";
  };
  // Answers false for a path it does not know. It holds the text by reference, so the string must
  // outlive the reads.
  TiledFileReader reader = [&](const std::string& path, std::string& text) {
    if (path != "ext.tsj") return false;
    text = external;
    return true;
  };
  TiledMap map;
  std::string error;
  EXPECT_FALSE(ReadTiledMap(mapWithSecondAt(6), "m.tmj", map, error, reader));
  EXPECT_NE(error.find("firstgid"), std::string::npos) << error;
  ASSERT_TRUE(ReadTiledMap(mapWithSecondAt(7), "m.tmj", map, error, reader)) << error;
  EXPECT_EQ(map.TilesetFor(6)->name, "ext");
}

TEST(TiledReaderEdgeCases, PolygonsCloseAndPolylinesStayOpen) {
  struct Case {
    const char* shape;
    bool polygon;
  };
  for (const Case c : {Case{"polygon", true}, Case{"polyline", false}}) {
    SCOPED_TRACE(c.shape);
    // The same three points go under either key, so the key alone decides whether the shape is
    // closed.
    const std::string text =
        std::string(R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,"tilesets":[],)"
                    R"("layers":[{"name":"paths","type":"objectgroup","objects":[{"id":3,"x":10,"y":20,")") +
        c.shape + R"(":[{"x":0,"y":0},{"x":64,"y":0},{"x":64,"y":-32}]}]}]})";
    TiledMap map;
    std::string error;
    ASSERT_TRUE(ReadTiledMap(text, "m.tmj", map, error)) << error;
    const TiledObject& o = map.layers[0].objects[0];
    EXPECT_EQ(o.polygon, c.polygon);
    // Closing adds no point: a polygon keeps its three vertices and tells through the flag that
    // the last joins the first.
    ASSERT_EQ(o.vertices.size(), 3u);
    // Vertices stay relative to the object: the second one is (64, 0), not (74, 20).
    EXPECT_EQ(o.vertices[1], std::make_pair(64.0f, 0.0f));
    EXPECT_EQ(o.vertices[2], std::make_pair(64.0f, -32.0f));
    EXPECT_FLOAT_EQ(o.x, 10.0f);
    EXPECT_FLOAT_EQ(o.y, 20.0f);
  }
}

}  // namespace
}  // namespace hush
