#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/ext/vector_int2.hpp>

#include "engine/tiled/TiledMap.h"

/// One object of a level map, in the layout's local world units (x right, y up, the map's
/// bottom-left corner at the origin).
struct LevelObject {
  /// Layer it sits on.
  std::string layer;
  /// Tiled's object id.
  int id = 0;
  std::string name;
  /// The object's class: the template it is placed as.
  std::string className;
  /// Centre of a rectangle or ellipse, the point of a point, the centre of a tile object.
  glm::vec2 center{0.0f};
  /// Size in world units (zero for a point).
  glm::vec2 size{0.0f};
  /// Counter-clockwise degrees (Tiled turns clockwise on screen, with y down).
  float angleDegrees = 0.0f;
  /// Global tile id of a tile object (0 otherwise), flip bits cleared.
  uint32_t gid = 0;
  hush::TiledFlips flips;
  hush::TiledProperties properties;
  /// The vertices of a polyline or polygon in layout units (a DoctorBoss's circuit); empty for
  /// other shapes.
  std::vector<glm::vec2> path;

  /// How error lines name it: layer "props", object 12 (Door).
  std::string Describe() const;
};

/// A level layout map (assets/levels/*.tmj) read and checked against what the game needs:
///
/// - tiles of 64 x 64 pixels (half a unit: one path-finding cell per tile);
/// - a tile layer "tiles" with floor and walls (a tile whose tileset gives it the bool property
///   "solid" is a wall; an empty cell is outside the house and solid too);
/// - object layers "points" (StartPoint: exactly one; MissionPoint: one or more, properties
///   missionIngameName int, randomMission bool, hide bool; EndPoint), "props" (Door: a gap
///   rectangle, property open bool; Cabinet: its solid footprint, property occupied bool;
///   Holepipe; Machine: its solid footprint),
///   "spawns" (SpawnArea: exactly one, where the player and the companions start; DoctorBoss: a
///   polyline or polygon, the doctor's circuit), and the optional "rooms" (Room rectangles, each
///   holding a cabinet or a pipe) and "decoration" (tile objects of the furniture tileset, where a
///   tile with "solid" blocks movement and paths; and DecoLamp, DecoFan, DecoBalloon objects,
///   moving decoration placed at their anchor);
/// - every start point, mission point, door, cabinet, pipe, spawn area and circuit point on or
///   next to a cell that can be walked to from the start point, doors open;
/// - no more than the limits below: tiles across and up, objects, solid pieces over one cell.
class LevelMap {
 public:
  /// The map's file name (for error lines).
  std::string file;
  /// The map as the file holds it.
  hush::TiledMap tiled;
  /// Tiles across and up.
  int width = 0;
  int height = 0;
  /// Whether each cell is a wall or outside, row by row from the bottom-left (y * width + x).
  std::vector<uint8_t> solid;
  /// Every object of the object layers, in layer then file order.
  std::vector<LevelObject> objects;

  /// World units per tile (and per path-finding cell).
  static constexpr float kTileUnits = 0.5f;
  /// Pixels per tile side the maps are drawn at.
  static constexpr int kTilePixels = 64;
  /// Art and map pixels per world unit (a tile's pixels over its size).
  static constexpr float kPixelsPerUnit = kTilePixels / kTileUnits;
  /// Radius of the circle the path-finding scan tests at each cell centre: a cell next to a wall
  /// stays walkable, a cell under furniture does not.
  static constexpr float kScanRadius = 0.2f;
  /// What a map may hold, so a map the checker passes is one the game can play at its frame
  /// rate: tiles across and up (the shipped maps are at most 96 x 74), objects in all (at most
  /// 338 shipped), and solid pieces (cabinets, machines, solid furniture) blocking any one cell
  /// (at most 1 shipped). Fifty thousand cabinets stacked in one room once passed the check and
  /// took the physics down.
  static constexpr int kMaxTilesAcross = 256;
  static constexpr int kMaxObjects = 2000;
  static constexpr int kMaxSolidsPerCell = 6;

  /// Reads and checks a map; on the first problem fills error with one line naming the file, the
  /// layer, the object and the field, and leaves out unchanged.
  static bool Read(std::string_view text, const std::string& fileName, LevelMap& out, std::string& error,
                   const hush::TiledFileReader& readFile = {});
  /// Reads and checks a shipped map by its stem (assets/levels/<stem>.tmj, tilesets beside it).
  static bool ReadAsset(std::string_view stem, LevelMap& out, std::string& error);

  /// Whether a cell is a wall or outside the map.
  bool IsSolid(int x, int y) const;
  /// Centre of a cell in layout units.
  glm::vec2 CellCenter(int x, int y) const { return {(x + 0.5f) * kTileUnits, (y + 0.5f) * kTileUnits}; }
  /// Size of the map in layout units.
  glm::vec2 WorldSize() const { return {width * kTileUnits, height * kTileUnits}; }
  /// Cells a path can use: not solid and not under solid furniture (doors count as open).
  std::vector<uint8_t> WalkableCells() const;
  /// Cells reachable from the start point over walkable cells (empty without a start point).
  std::vector<uint8_t> ReachableCells() const;
  /// Objects of a class.
  std::vector<const LevelObject*> ObjectsOf(std::string_view className) const;
  /// The start point (null before a successful Read).
  const LevelObject* StartPoint() const;
  /// Whether a solid decoration object blocks the scan circle at a point.
  bool FurnitureBlocks(glm::vec2 point) const;
  /// Whether a decoration object is solid (its tile says so).
  bool IsSolidDecoration(const LevelObject& object) const;
  /// Whether a prop stands on a solid footprint of its object's size (cabinets, machines).
  bool IsSolidProp(const LevelObject& object) const;
  /// The most solid pieces that block one cell, and that cell (x, y) in cellOut when given.
  int MostSolidsOverACell(glm::ivec2* cellOut = nullptr) const;
};
