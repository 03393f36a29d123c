#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gameplay/FallbackLevelMap.h"

// Small level maps drawn as rows of text, top row first, on the built-in layout's tileset:
// '#' a wall (brick), '.' wood floor, and for pictures that must tell cells apart 'b' blue tiles,
// 'g' grass, 'p' dotted floor, 'w' dark planks.
namespace TextLayout {

/// Global tile id of each character.
inline const std::map<char, uint32_t>& Tiles() {
  static const std::map<char, uint32_t> tiles = {{'#', 34}, {'.', 9}, {'b', 5}, {'g', 14}, {'p', 7}, {'w', 16}};
  return tiles;
}

/// An object rectangle in map pixels (y down, anchored at its top-left).
inline nlohmann::json Rect(const char* cls, float x, float y, float w, float h, int id) {
  return {{"id", id}, {"type", cls}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

/// A map of those rows: the start point and the spawn area on the cell at (startCol, startRow),
/// a mission point on (missionCol, missionRow), and the given props.
inline std::string Map(const std::vector<std::string>& rows, int startCol, int startRow, int missionCol, int missionRow,
                       const nlohmann::json& props = nlohmann::json::array()) {
  using nlohmann::json;
  json map = json::parse(kFallbackLevelMap);
  const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  map["width"] = w;
  map["height"] = h;
  json data = json::array();
  for (const std::string& row : rows) {
    for (char c : row) data.push_back(Tiles().at(c));
  }
  auto cell = [](const char* cls, int col, int row, int id) { return Rect(cls, col * 64.0f, row * 64.0f, 64, 64, id); };
  json layers = json::array();
  layers.push_back({{"name", "tiles"}, {"type", "tilelayer"}, {"width", w}, {"height", h}, {"data", data}});
  layers.push_back({{"name", "points"},
                    {"type", "objectgroup"},
                    {"objects", {cell("StartPoint", startCol, startRow, 1), cell("MissionPoint", missionCol, missionRow, 2)}}});
  layers.push_back({{"name", "props"}, {"type", "objectgroup"}, {"objects", props}});
  layers.push_back({{"name", "spawns"}, {"type", "objectgroup"}, {"objects", {cell("SpawnArea", startCol, startRow, 3)}}});
  map["layers"] = layers;
  return map.dump();
}

}  // namespace TextLayout
