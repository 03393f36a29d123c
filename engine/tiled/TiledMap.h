#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace hush {

/// The custom properties of a map, layer, object or tile, by name (values as the file holds
/// them: booleans, numbers, strings).
class TiledProperties {
 public:
  std::map<std::string, nlohmann::json, std::less<>> values;

  /// Whether a property of that name exists.
  bool Has(std::string_view name) const { return values.find(name) != values.end(); }
  /// A boolean property, or fallback when absent or of another kind.
  bool GetBool(std::string_view name, bool fallback = false) const;
  /// A number property, or fallback.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  /// A whole-number property, or fallback.
  int GetInt(std::string_view name, int fallback = 0) const;
  /// A string property, or fallback.
  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
};

/// One tile of a tileset that carries a class, properties or (image collections) an image of its own.
struct TiledTile {
  int id = 0;
  std::string type;
  TiledProperties properties;
  /// Image of this tile (image-collection tilesets), relative to the tileset's file.
  std::string image;
  int imageWidth = 0;
  int imageHeight = 0;
};

/// A tileset as the map uses it.
struct TiledTileset {
  /// First global tile id of this tileset in the map.
  uint32_t firstGid = 1;
  std::string name;
  /// File of an external tileset, relative to the map ("" when embedded).
  std::string source;
  int tileWidth = 0;
  int tileHeight = 0;
  int tileCount = 0;
  /// Tiles per row of the image (0 for an image collection).
  int columns = 0;
  int margin = 0;
  int spacing = 0;
  /// The tileset's image, relative to the tileset's file ("" for an image collection).
  std::string image;
  int imageWidth = 0;
  int imageHeight = 0;
  /// Tiles with data of their own, by local id.
  std::map<int, TiledTile> tiles;

  /// The tile with local id, or null when it has no data of its own.
  const TiledTile* Tile(int localId) const;
  /// Whether the tileset is an image collection: a picture per tile, no sheet. Its tile ids keep
  /// the gaps of tiles the designer removed.
  bool IsImageCollection() const { return image.empty(); }
  /// How many ids from firstGid on the tileset takes: its tile count, or for an image collection
  /// its highest tile id + 1 when that is more.
  uint32_t IdCount() const;
};

/// Flip flags of a tile reference.
struct TiledFlips {
  bool horizontal = false;
  bool vertical = false;
  bool diagonal = false;
};

/// An object of an object layer, in map pixels (y down, rectangles anchored at their top-left,
/// tile objects at their bottom-left).
struct TiledObject {
  int id = 0;
  std::string name;
  /// The object's class ("type" or "class" in the file).
  std::string type;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  /// Clockwise degrees around (x, y).
  float rotation = 0.0f;
  bool visible = true;
  bool point = false;
  bool ellipse = false;
  /// The vertices of a polyline or polygon object, in map pixels relative to (x, y) (y down, before
  /// rotation); empty for other shapes.
  std::vector<std::pair<float, float>> vertices;
  /// Whether the vertices close into a polygon (a loop) rather than an open polyline.
  bool polygon = false;
  /// Global tile id of a tile object, flip bits cleared (0: not a tile object).
  uint32_t gid = 0;
  TiledFlips flips;
  TiledProperties properties;
};

/// A tile layer or an object layer (group layers are flattened into their children).
struct TiledLayer {
  enum class Kind { Tiles, Objects };
  Kind kind = Kind::Tiles;
  int id = 0;
  std::string name;
  std::string type;
  bool visible = true;
  float opacity = 1.0f;
  /// Tile layers: size in tiles and the global ids row by row from the top-left, flip bits
  /// cleared (0: empty).
  int width = 0;
  int height = 0;
  std::vector<uint32_t> data;
  /// Object layers.
  std::vector<TiledObject> objects;
  TiledProperties properties;
};

/// A finite orthogonal Tiled map read from its JSON form (.tmj).
struct TiledMap {
  int width = 0;
  int height = 0;
  int tileWidth = 0;
  int tileHeight = 0;
  std::vector<TiledTileset> tilesets;
  std::vector<TiledLayer> layers;
  TiledProperties properties;

  /// The first layer of that name, or null.
  const TiledLayer* FindLayer(std::string_view name) const;
  /// The tileset a global id belongs to, or null (also for an id in the gap of an image
  /// collection, which no tile has).
  const TiledTileset* TilesetFor(uint32_t gid) const;
  /// The tile data of a global id (null when the tile has none of its own or the id is unknown).
  const TiledTile* TileFor(uint32_t gid) const;
};

/// Reads the text of an external tileset named by a map (path relative to the map); false when
/// it cannot be read.
using TiledFileReader = std::function<bool(const std::string& relativePath, std::string& text)>;

/// Clears the flip bits of a tile reference; fills flips when given.
uint32_t TiledGid(uint32_t raw, TiledFlips* flips = nullptr);

/// Reads a map. Accepts finite orthogonal maps with CSV (JSON array) tile data only. The first
/// problem found fills error with one line, "FILE: field PATH: expected WHAT", where the path
/// names the layer and object by name and id (layer "props", object 12 (Door).x). readFile loads
/// external tilesets; without it they are a fault.
bool ReadTiledMap(std::string_view text, const std::string& fileName, TiledMap& out, std::string& error,
                  const TiledFileReader& readFile = {});

}  // namespace hush
