/*
 * Turns the JSON text of a Tiled map into a TiledMap, or into one error line that says what was
 * expected and where. ReadTiledMap hands the text to a Reader, which checks the map's header, then
 * reads the tilesets and last the layers, because tile ids in layers are checked against the
 * tilesets already read. Each step stops at the first fault and returns false, and its callers
 * pass that straight up. The lookups at the end of the file serve both the reader and the code
 * that uses the finished map.
 */
#include "engine/tiled/TiledMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonReader.h"
#include "engine/core/QuoteForLog.h"

namespace hush {
namespace {

using Json = nlohmann::json;

// Tiled keeps a tile's flips in the top bits of the number that refers to it, so these have to be
// split off before the rest can be used as an id.
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kFlipDiagonal = 0x20000000u;
// Bit 28 marks a 120-degree turn of hexagonal maps; it is not part of the id either.
constexpr uint32_t kFlagMask = 0xF0000000u;
// A map this large is a mistake, not a level; it would only exhaust memory.
constexpr int kMaxMapSideTiles = 4096;
// A patrol circuit or an outline has a handful of corners; a huge list is a broken file.
constexpr size_t kMaxShapeVertices = 1024;
constexpr int kMaxTilePixels = 4096;
// Ids share their 32 bits with the four flag bits: a tileset's ids must end below them, or a
// reference to one would read as a flipped lower id.
constexpr uint64_t kIdLimit = 0x10000000u;

// Reads one file. All methods report through json_, which keeps the error until Error is asked for
// it, so a false return means that the fault is already recorded and the caller has nothing to
// add.
class Reader {
 public:
  Reader(const std::string& file, const TiledFileReader& readFile)
      : json_(file, JsonReader::Report::Keep), readFile_(readFile) {}

  JsonReader& json() { return json_; }

  bool Properties(const Json& owner, const std::string& path, TiledProperties& out) {
    const Json* list = json_.OptionalArray(owner, path, "properties");
    if (!list) return false;
    std::string listPath = JsonReader::Field(path, "properties");
    for (size_t i = 0; i < list->size(); ++i) {
      const Json& p = (*list)[i];
      std::string item = JsonReader::Item(listPath, i);
      if (!json_.IsObject(p, item)) return false;
      std::string name;
      if (!json_.String(p, item, "name", name, false)) return false;
      auto value = p.find("value");
      if (value == p.end()) return json_.Fail(JsonReader::Field(item, "value"), "a value");
      // The value stays raw JSON, so its type is not checked here but when a getter such as GetInt
      // asks for it. A repeated name takes the later value.
      out.values[name] = *value;
    }
    return true;
  }

  // Serves tilesets embedded in the map as well as those in their own file; for the latter the
  // path is empty, since the tileset is the root of its file. It leaves firstGid and source alone,
  // as those belong to the map's entry.
  bool Tileset(const Json& t, const std::string& path, TiledTileset& out) {
    if (!json_.String(t, path, "name", out.name)) return false;
    if (!json_.Int(t, path, "tilewidth", out.tileWidth, 1, kMaxTilePixels)) return false;
    if (!json_.Int(t, path, "tileheight", out.tileHeight, 1, kMaxTilePixels)) return false;
    if (!json_.Int(t, path, "tilecount", out.tileCount, 0)) return false;
    if (!json_.OptionalInt(t, path, "columns", out.columns, 0)) return false;
    if (!json_.OptionalInt(t, path, "margin", out.margin, 0)) return false;
    if (!json_.OptionalInt(t, path, "spacing", out.spacing, 0)) return false;
    if (!json_.OptionalString(t, path, "image", out.image)) return false;
    // A tileset with one image is a sheet cut into cells, which takes the image's size and the
    // number of tiles per row. Without one, each tile brings its own picture and size below.
    if (!out.image.empty()) {
      if (!json_.Int(t, path, "imagewidth", out.imageWidth, 1)) return false;
      if (!json_.Int(t, path, "imageheight", out.imageHeight, 1)) return false;
      if (out.columns < 1) return json_.Fail(JsonReader::Field(path, "columns"), "1 or more tiles per row of the image");
    }
    const Json* tiles = json_.OptionalArray(t, path, "tiles");
    if (!tiles) return false;
    std::string tilesPath = JsonReader::Field(path, "tiles");
    for (size_t i = 0; i < tiles->size(); ++i) {
      const Json& e = (*tiles)[i];
      std::string item = JsonReader::Item(tilesPath, i);
      if (!json_.IsObject(e, item)) return false;
      TiledTile tile;
      // A sheet's tiles are its cells; an image collection's ids are where its tiles were added.
      const int maxId = out.IsImageCollection() ? static_cast<int>(kIdLimit - 1) : std::max(out.tileCount - 1, 0);
      // A sheet of 20 tiles takes ids 0 to 19. A collection's ids may run past its count, up to
      // the last id that leaves the flag bits free.
      if (!json_.Int(e, item, "id", tile.id, 0, maxId)) return false;
      if (!ClassName(e, item, tile.type)) return false;
      if (!Properties(e, item, tile.properties)) return false;
      if (!json_.OptionalString(e, item, "image", tile.image)) return false;
      if (!tile.image.empty()) {
        if (!json_.Int(e, item, "imagewidth", tile.imageWidth, 1)) return false;
        if (!json_.Int(e, item, "imageheight", tile.imageHeight, 1)) return false;
      }
      // A second entry with the same id replaces the first.
      out.tiles[tile.id] = std::move(tile);
    }
    if (out.IsImageCollection()) {
      // Every tile needs its own picture. Removing one in the editor leaves a gap in the ids
      // and lowers the count, so it is the count of pictured tiles that must hold.
      int pictured = 0;
      for (const auto& [id, tile] : out.tiles) pictured += tile.image.empty() ? 0 : 1;
      // Entered only when pictures are missing, to find the lowest id without one for the message.
      // With a count of 3 and pictures for ids 0 and 2 it stops at 1; pictures for 0, 2 and 5
      // satisfy the count and the loop never runs. It always ends, because fewer than tileCount
      // pictures cannot cover every id below tileCount.
      for (int id = 0; pictured < out.tileCount; ++id) {
        const TiledTile* tile = out.Tile(id);
        if (!tile || tile->image.empty()) {
          return json_.Fail(tilesPath, "an image for tile " + std::to_string(id) + " (or an image for the whole tileset)");
        }
      }
    }
    return true;
  }

  // Reads the tilesets in file order and insists that their id ranges rise without overlapping.
  // TilesetFor depends on this: it takes the last tileset that starts at or below an id.
  bool Tilesets(const Json& map, TiledMap& out) {
    const Json* list = json_.Array(map, "", "tilesets");
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
      const Json& t = (*list)[i];
      std::string item = JsonReader::Item("tilesets", i);
      if (!json_.IsObject(t, item)) return false;
      TiledTileset ts;
      int firstGid = 0;
      if (!json_.Int(t, item, "firstgid", firstGid, 1)) return false;
      ts.firstGid = static_cast<uint32_t>(firstGid);
      if (!json_.OptionalString(t, item, "source", ts.source)) return false;
      if (ts.source.empty()) {
        if (!Tileset(t, item, ts)) return false;
      } else if (!External(item, ts)) {
        return false;
      }
      // A tileset with first id 1 and 20 ids holds 1 to 20, so the next may start at 21 or later.
      // Gaps between tilesets are allowed. IdCount is used rather than tileCount because a
      // collection's ids can run past its count.
      if (!out.tilesets.empty() && ts.firstGid < out.tilesets.back().firstGid + out.tilesets.back().IdCount()) {
        return json_.Fail(JsonReader::Field(item, "firstgid"), "a first id past the previous tileset's tiles");
      }
      // The sum is one past the last id, so reaching the limit exactly is still fine: one tile at
      // 0x0FFFFFFF passes.
      if (ts.firstGid + uint64_t{ts.IdCount()} > kIdLimit) {
        return json_.Fail(JsonReader::Field(item, "firstgid"),
                          "a first id that keeps the tileset's ids below 2^28 (the bits above are flips), got " +
                              std::to_string(ts.firstGid));
      }
      out.tilesets.push_back(std::move(ts));
    }
    return true;
  }

  bool External(const std::string& path, TiledTileset& ts) {
    std::string text;
    // A map whose tilesets are all embedded never gets here, so it can be read with an empty
    // callback; a map that names a tileset file cannot.
    if (!readFile_ || !readFile_(ts.source, text)) {
      return json_.Fail(JsonReader::Field(path, "source"), "a tileset file next to the map, got " + QuoteForLog(ts.source));
    }
    // Faults inside the tileset name the tileset's own file.
    Reader inner(ts.source, readFile_);
    Json root;
    // The first id and the source come from the map's entry, not from the tileset's file, so they
    // are set aside and put back once the file has been read.
    uint32_t firstGid = ts.firstGid;
    std::string source = ts.source;
    // Only Tileset is called on the nested reader, and it follows no source of its own, so a
    // tileset file cannot lead to yet another file.
    if (!inner.json().Parse(text, root) || !inner.Tileset(root, "", ts)) {
      return Forward(inner.json().error());
    }
    ts.firstGid = firstGid;
    ts.source = source;
    return true;
  }

  bool ClassName(const Json& owner, const std::string& path, std::string& out) {
    // Tiled 1.9 renamed "type" to "class"; maps of either age are read.
    if (!json_.OptionalString(owner, path, "type", out)) return false;
    std::string cls;
    if (!json_.OptionalString(owner, path, "class", cls)) return false;
    // An empty class does not hide a type that is set; when both are set, the class wins.
    if (!cls.empty()) out = cls;
    return true;
  }

  // Reads a tile reference and splits it into a bare id and, where the caller wants them, its
  // flips. The number 2147483649 is 0x80000001, which gives id 1 flipped horizontally. Such values
  // do not fit a signed 32-bit int, so the number is taken as 64 bits wide and its range checked
  // before it is narrowed.
  bool Gid(const Json& value, const std::string& path, const TiledMap& map, uint32_t& gid, TiledFlips* flips) {
    uint64_t raw = 0;
    if (value.is_number_unsigned()) {
      raw = value.get<uint64_t>();
    } else if (value.is_number_integer() && value.get<int64_t>() >= 0) {
      raw = static_cast<uint64_t>(value.get<int64_t>());
    } else {
      return json_.Fail(path, "a tile id (a whole number of 0 or more), got " + JsonReader::Describe(value));
    }
    if (raw > 0xFFFFFFFFull) return json_.Fail(path, "a tile id below 2^32, got " + JsonReader::Describe(value));
    gid = TiledGid(static_cast<uint32_t>(raw), flips);
    // Id 0 is an empty cell and belongs to no tileset. Any other id must resolve, so later code
    // can look up the tileset of an id in a finished map without meeting an unknown one.
    if (gid != 0 && !map.TilesetFor(gid)) {
      return json_.Fail(path, "a tile id of one of the map's tilesets, got " + std::to_string(gid));
    }
    return true;
  }

  bool TileLayer(const Json& l, const std::string& path, const TiledMap& map, TiledLayer& out) {
    out.kind = TiledLayer::Kind::Tiles;
    if (!json_.Int(l, path, "width", out.width, 0, kMaxMapSideTiles)) return false;
    if (!json_.Int(l, path, "height", out.height, 0, kMaxMapSideTiles)) return false;
    // Every tile layer covers the whole map, so the same index means the same cell in all of them.
    if (out.width != map.width || out.height != map.height) {
      return json_.Fail(JsonReader::Field(path, "width"),
                        "the map's size of " + std::to_string(map.width) + " x " + std::to_string(map.height) + " tiles");
    }
    // Preset for layers that do not state an encoding. In a JSON map, CSV data is a plain array of
    // numbers, while the other formats pack the ids into a string.
    std::string encoding = "csv";
    if (!json_.OptionalString(l, path, "encoding", encoding)) return false;
    std::string compression;
    if (!json_.OptionalString(l, path, "compression", compression)) return false;
    if (encoding != "csv" || !compression.empty()) {
      return json_.Fail(JsonReader::Field(path, "encoding"), "CSV tile data (in Tiled: Map Properties, Tile Layer Format: CSV)");
    }
    const Json* data = json_.Array(l, path, "data");
    if (!data) return false;
    // A layer of 3 x 2 tiles needs exactly 6 ids. The count is checked before anything is stored,
    // so the loop below can index both arrays without further checks.
    const size_t expected = static_cast<size_t>(out.width) * out.height;
    if (data->size() != expected) {
      return json_.Fail(JsonReader::Field(path, "data"), std::to_string(out.width) + " x " + std::to_string(out.height) +
                                                              " = " + std::to_string(expected) + " tile ids, got " +
                                                              std::to_string(data->size()));
    }
    out.data.resize(expected);
    std::string dataPath = JsonReader::Field(path, "data");
    for (size_t i = 0; i < expected; ++i) {
      // No flips are asked for, so the layer's data holds bare ids with the flag bits removed.
      if (!Gid((*data)[i], JsonReader::Item(dataPath, i), map, out.data[i], nullptr)) return false;
    }
    return true;
  }

  bool Number(const Json& o, const std::string& path, const char* key, float& out, bool required) {
    return required ? json_.Float(o, path, key, out) : json_.OptionalFloat(o, path, key, out);
  }

  // A polyline's or polygon's vertices: objects with x and y, at least two of them.
  bool Vertices(const Json& o, const std::string& item, const char* shape, TiledObject& obj) {
    const Json* list = json_.Array(o, item, shape);
    if (!list) return false;
    std::string field = JsonReader::Field(item, shape);
    if (list->size() < 2 || list->size() > kMaxShapeVertices) {
      return json_.Fail(field, "2 to " + std::to_string(kMaxShapeVertices) + " vertices, got " + std::to_string(list->size()));
    }
    for (size_t v = 0; v < list->size(); ++v) {
      std::string at = JsonReader::Item(field, v);
      if (!json_.IsObject((*list)[v], at)) return false;
      float x = 0.0f, y = 0.0f;
      if (!Number((*list)[v], at, "x", x, true) || !Number((*list)[v], at, "y", y, true)) return false;
      // Kept as the file gives them; in Tiled's format they are relative to the object's own x and
      // y.
      obj.vertices.emplace_back(x, y);
    }
    // A polygon's last vertex joins its first, while a polyline stays open. The vertices look
    // alike, so this flag is what tells the two apart.
    obj.polygon = std::string_view(shape) == "polygon";
    return true;
  }

  // Reads the objects in file order. A fault in any one of them fails the whole map; no object is
  // skipped.
  bool ObjectLayer(const Json& l, const std::string& path, const TiledMap& map, TiledLayer& out) {
    out.kind = TiledLayer::Kind::Objects;
    const Json* objects = json_.Array(l, path, "objects");
    if (!objects) return false;
    for (size_t i = 0; i < objects->size(); ++i) {
      const Json& o = (*objects)[i];
      std::string item = path + " object " + std::to_string(i);
      if (!json_.IsObject(o, item)) return false;
      TiledObject obj;
      if (!json_.Int(o, item, "id", obj.id, 0)) return false;
      std::string cls;
      if (!ClassName(o, item, cls)) return false;
      obj.type = cls;
      // From here on the object is named by its id and class, as the editor shows it.
      item = path + " object " + std::to_string(obj.id) + (cls.empty() ? "" : " (" + QuoteForLog(cls) + ")");
      if (!json_.OptionalString(o, item, "name", obj.name)) return false;
      if (!Number(o, item, "x", obj.x, true) || !Number(o, item, "y", obj.y, true)) return false;
      if (!Number(o, item, "width", obj.width, false) || !Number(o, item, "height", obj.height, false)) return false;
      if (!Number(o, item, "rotation", obj.rotation, false)) return false;
      if (obj.width < 0.0f || obj.height < 0.0f) return json_.Fail(JsonReader::Field(item, "width"), "a size of 0 or more");
      if (!json_.OptionalBool(o, item, "visible", obj.visible)) return false;
      // Tiled marks points and ellipses with a flag. An object with neither flag, and with no tile
      // id and no vertices, is a plain rectangle.
      if (!json_.OptionalBool(o, item, "point", obj.point)) return false;
      if (!json_.OptionalBool(o, item, "ellipse", obj.ellipse)) return false;
      if (auto g = o.find("gid"); g != o.end()) {
        // Unlike the cells of a tile layer, a tile object keeps its flips.
        if (!Gid(*g, JsonReader::Field(item, "gid"), map, obj.gid, &obj.flips)) return false;
      }
      // Text objects are refused rather than dropped, so the designer learns that the game would
      // not show them.
      if (o.contains("text")) {
        return json_.Fail(JsonReader::Field(item, "text"), "a rectangle, an ellipse, a point, a polyline, a polygon or a tile");
      }
      for (const char* shape : {"polyline", "polygon"}) {
        if (!o.contains(shape)) continue;
        if (!Vertices(o, item, shape, obj)) return false;
        // One shape per object: after a polyline, a polygon key is not looked at.
        break;
      }
      if (!Properties(o, item, obj.properties)) return false;
      out.objects.push_back(std::move(obj));
    }
    return true;
  }

  // Appends the layers to one flat list, going into a group at the point where it stands: A, a
  // group of B and C, then D comes out as A, B, C, D. At the top level, out is the layer list of
  // map itself, so map is used here only for its size and tilesets, which are complete by then.
  bool Layers(const Json& owner, const std::string& ownerPath, const TiledMap& map, std::vector<TiledLayer>& out,
              int depth) {
    const Json* list = json_.Array(owner, ownerPath, "layers");
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
      const Json& l = (*list)[i];
      std::string item = JsonReader::Item(JsonReader::Field(ownerPath, "layers"), i);
      if (!json_.IsObject(l, item)) return false;
      TiledLayer layer;
      if (!json_.String(l, item, "name", layer.name)) return false;
      // Until the name is known, faults are reported by the layer's position; from here on by the
      // name the designer sees in the editor.
      std::string path = "layer " + QuoteForLog(layer.name);
      std::string kind;
      if (!json_.String(l, path, "type", kind)) return false;
      if (!json_.OptionalInt(l, path, "id", layer.id, 0)) return false;
      if (!json_.OptionalBool(l, path, "visible", layer.visible)) return false;
      if (!json_.OptionalFloat(l, path, "opacity", layer.opacity)) return false;
      if (!ClassName(l, path, layer.type)) return false;
      // The fields up to here are read before the kind is looked at, so a fault in them fails the
      // map even for a group or an image layer.
      if (!Properties(l, path, layer.properties)) return false;
      if (kind == "tilelayer") {
        if (!TileLayer(l, path, map, layer)) return false;
      } else if (kind == "objectgroup") {
        if (!ObjectLayer(l, path, map, layer)) return false;
      } else if (kind == "group") {
        // Groups only organise the editor's layer list; their layers count as the map's own.
        if (depth > 8) return json_.Fail(path, "groups nested at most 8 deep");
        if (!Layers(l, path, map, out, depth + 1)) return false;
        // The group itself is not added, and its visibility, opacity and properties are not handed
        // down to its layers.
        continue;
      } else if (kind == "imagelayer") {
        continue;  // a reference picture for the designer; the game draws none
      } else {
        return json_.Fail(JsonReader::Field(path, "type"), "tilelayer, objectgroup, group or imagelayer");
      }
      out.push_back(std::move(layer));
    }
    return true;
  }

  // Checks the header first, so a map of an unsupported form is refused with a message about that
  // form and not about some field deep inside a layer.
  bool Map(std::string_view text, TiledMap& out) {
    Json root;
    if (!json_.Parse(text, root)) return false;
    std::string orientation;
    if (!json_.String(root, "", "orientation", orientation)) return false;
    if (orientation != "orthogonal") return json_.Fail("orientation", "orthogonal");
    bool infinite = false;
    if (!json_.OptionalBool(root, "", "infinite", infinite)) return false;
    // Infinite maps store their tiles in chunks instead of the single array that TileLayer reads.
    if (infinite) return json_.Fail("infinite", "false (a map of fixed size; in Tiled: Map Properties, Infinite off)");
    if (!json_.Int(root, "", "width", out.width, 1, kMaxMapSideTiles)) return false;
    if (!json_.Int(root, "", "height", out.height, 1, kMaxMapSideTiles)) return false;
    if (!json_.Int(root, "", "tilewidth", out.tileWidth, 1, kMaxTilePixels)) return false;
    if (!json_.Int(root, "", "tileheight", out.tileHeight, 1, kMaxTilePixels)) return false;
    if (!Properties(root, "", out.properties)) return false;
    if (!Tilesets(root, out)) return false;
    return Layers(root, "", out, out.layers, 0);
  }

  // Carries a fault found by a nested reader (an external tileset) as this reader's own: the
  // chain stops, and the nested line, which names the tileset's file, is the one reported.
  bool Forward(const std::string& line) {
    // An error this reader already has is kept. The empty Fail only puts json_ into its failed
    // state; its text is never shown, because Error prefers the forwarded line.
    if (!json_.failed()) {
      forwarded_ = line;
      json_.Fail("", "");
    }
    return false;
  }

  const std::string& Error() const { return forwarded_.empty() ? json_.error() : forwarded_; }

 private:
  JsonReader json_;
  // Held by reference and shared with nested readers, so the caller's callback must outlive the
  // reader.
  const TiledFileReader& readFile_;
  std::string forwarded_;
};

// Leaves out untouched when the property is missing or not a number. The getters rely on that and
// on the false return to fall back.
template <class T>
bool ReadNumber(const TiledProperties& p, std::string_view name, T& out) {
  auto it = p.values.find(name);
  if (it == p.values.end() || !it->second.is_number()) return false;
  out = it->second.get<T>();
  return true;
}

}  // namespace

// Only a JSON true or false counts; a number 1 or the text "true" gives the fallback.
bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
  auto it = values.find(name);
  return it != values.end() && it->second.is_boolean() ? it->second.get<bool>() : fallback;
}

float TiledProperties::GetFloat(std::string_view name, float fallback) const {
  float v = fallback;
  // A whole number such as 3 is accepted as 3.0. A number too large for a float can become
  // infinite in the conversion, and the fallback is returned in its place.
  return ReadNumber(*this, name, v) && std::isfinite(v) ? v : fallback;
}

int TiledProperties::GetInt(std::string_view name, int fallback) const {
  auto it = values.find(name);
  int v = fallback;
  if (it != values.end() && JsonReader::ToInt(it->second, v)) return v;
  // Returns the fallback itself and not v, so it does not matter what ToInt leaves in v when it
  // refuses a value.
  return fallback;
}

std::string TiledProperties::GetString(std::string_view name, std::string_view fallback) const {
  auto it = values.find(name);
  return it != values.end() && it->second.is_string() ? it->second.get<std::string>() : std::string(fallback);
}

// Null does not mean that the id is invalid. A sheet lists only the tiles that carry something
// extra, such as a class or properties, and its other cells have no entry.
const TiledTile* TiledTileset::Tile(int localId) const {
  auto it = tiles.find(localId);
  return it == tiles.end() ? nullptr : &it->second;
}

// The number of ids the tileset takes up, gaps included. A collection with tiles 0, 2 and 5 has a
// count of 3 but takes up 6 ids, as its highest id is 5. The highest id is the last key, since the
// tiles are ordered by id.
uint32_t TiledTileset::IdCount() const {
  uint32_t count = static_cast<uint32_t>(tileCount);
  if (IsImageCollection() && !tiles.empty()) count = std::max(count, static_cast<uint32_t>(tiles.rbegin()->first) + 1);
  return count;
}

// With several layers of one name, the first in file order is returned. The pointer leads into the
// map's own list, so it lasts only as long as that list is unchanged.
const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
  for (const TiledLayer& l : layers) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

const TiledTileset* TiledMap::TilesetFor(uint32_t gid) const {
  if (gid == 0) return nullptr;
  const TiledTileset* found = nullptr;
  for (const TiledTileset& ts : tilesets) {
    // The first ids rise, so the last match is the only tileset that can hold the id. With 20
    // sheet tiles from 1 and another tileset from 101, id 20 is local id 19 of the first, id 21
    // falls into the gap and gives null below, and id 101 starts the second.
    if (ts.firstGid <= gid) found = &ts;
  }
  if (!found) return nullptr;
  const uint32_t local = gid - found->firstGid;
  if (found->IsImageCollection()) {
    // A collection can have gaps where tiles were removed, so an id counts only when a tile with a
    // picture stands there.
    const TiledTile* tile = local < found->IdCount() ? found->Tile(static_cast<int>(local)) : nullptr;
    return tile && !tile->image.empty() ? found : nullptr;
  }
  return local < static_cast<uint32_t>(found->tileCount) ? found : nullptr;
}

// Null either when no tileset holds the id or when its tile has no entry of its own; ask
// TilesetFor to tell the two apart. The id must already be free of flip bits.
const TiledTile* TiledMap::TileFor(uint32_t gid) const {
  const TiledTileset* ts = TilesetFor(gid);
  return ts ? ts->Tile(static_cast<int>(gid - ts->firstGid)) : nullptr;
}

// Splits a raw reference: 0x40000007 gives id 7 with only the vertical flip set. Callers that need
// just the id pass null for the flips. All four top bits are cleared, including the one that is
// not reported.
uint32_t TiledGid(uint32_t raw, TiledFlips* flips) {
  if (flips) {
    flips->horizontal = (raw & kFlipHorizontal) != 0;
    flips->vertical = (raw & kFlipVertical) != 0;
    flips->diagonal = (raw & kFlipDiagonal) != 0;
  }
  return raw & ~kFlagMask;
}

bool ReadTiledMap(std::string_view text, const std::string& fileName, TiledMap& out, std::string& error,
                  const TiledFileReader& readFile) {
  Reader reader(fileName, readFile);
  // Read into a local map, so the caller's map is left as it was when the text turns out to be
  // faulty. On success any old error text is cleared.
  TiledMap map;
  if (!reader.Map(text, map)) {
    error = reader.Error();
    return false;
  }
  out = std::move(map);
  error.clear();
  return true;
}

}  // namespace hush
