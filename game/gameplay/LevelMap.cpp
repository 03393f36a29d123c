/*
 * Reads a Tiled map into a LevelMap, refuses one the game could not play, and works out which
 * cells can be walked and reached. Read parses the text, and the Checker then converts objects
 * from pixels with y down to units with y up, fills the solid grid and tests the rules that need
 * the whole map. Grids are stored row by row from the bottom, so cell (x, y) is at y * width + x.
 * The geometric tests rest on DistanceToBox, so turned objects are measured alike in the checks
 * and in the walkability queries.
 */
#include "game/gameplay/LevelMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include <glm/common.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"
#include "engine/core/QuoteForLog.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/LevelObjectClasses.h"

namespace {

using hush::JsonReader;
namespace C = LevelObjectClasses;

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// A door fills a gap two units wide in a wall one tile thick.
constexpr float kDoorLongPixels = 256.0f;
constexpr float kDoorShortPixels = 64.0f;

// What one object layer may hold. An object's class must equal an entry of classes, where the
// empty string admits objects without a class; expected is the wording of the error when none
// matches.
struct LayerRule {
  const char* name;
  bool required;
  std::vector<const char*> classes;
  const char* expected;
};

// Checker::Run goes through the rules in this order, which makes it the order of LevelMap::objects
// too: points, props, spawns, rooms, decoration.
const std::array<LayerRule, 5>& LayerRules() {
  static const std::array<LayerRule, 5> rules = {{
      {C::kPointsLayer, true, {C::kStartPoint, C::kMissionPoint, C::kEndPoint}, "StartPoint, MissionPoint or EndPoint"},
      {C::kPropsLayer, true, {C::kDoor, C::kCabinet, C::kHolepipe, C::kMachine}, "Door, Cabinet, Holepipe or Machine"},
      {C::kSpawnsLayer, true, {C::kSpawnArea, C::kDoctorBoss}, "SpawnArea or DoctorBoss"},
      {C::kRoomsLayer, false, {C::kRoom}, "Room"},
      {C::kDecorationLayer, false, {"", C::kDecoration, C::kDecoLamp, C::kDecoFan, C::kDecoBalloon},
       "a tile object without a class (or Decoration), DecoLamp, DecoFan or DecoBalloon"},
  }};
  return rules;
}

// The property kinds the game reads from objects, so a typo'd kind is caught at the checker
// rather than ignored in a level.
struct PropertyRule {
  const char* className;
  const char* property;
  enum Kind { Bool, Int } kind;
};
constexpr PropertyRule kPropertyRules[] = {
    {C::kMissionPoint, C::kPropMissionId, PropertyRule::Int},
    {C::kMissionPoint, C::kPropRandomMission, PropertyRule::Bool},
    {C::kMissionPoint, C::kPropHide, PropertyRule::Bool},
    {C::kDoor, C::kPropOpen, PropertyRule::Bool},
    {C::kCabinet, C::kPropOccupied, PropertyRule::Bool},
};

// Distance from a point to a rectangle turned by angle around its centre (0 inside).
float DistanceToBox(glm::vec2 point, glm::vec2 center, glm::vec2 size, float angleDegrees) {
  // Turning the point back by the box's angle lets the box be treated as upright. For a 4 x 2 box
  // at the origin turned by 90 degrees, the point (0, 3) becomes (3, 0); less the half size (2, 1)
  // and clamped at zero that leaves (1, 0), a distance of 1. A size of zero gives the plain
  // distance to the centre.
  float a = -angleDegrees * kDegreesToRadians;
  glm::vec2 d = point - center;
  glm::vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  glm::vec2 out = glm::max(glm::abs(local) - 0.5f * size, glm::vec2(0.0f));
  return std::sqrt(out.x * out.x + out.y * out.y);
}

bool ShipReader(const std::string& relative, std::string& text) {
  std::string name = std::string(LevelMapNames::kFolder) + "/" + relative;
  // Any ".." refuses the name, even inside a file name such as "a..b".
  if (relative.find("..") != std::string::npos || !hush::Assets::Exists(name)) return false;
  return hush::Assets::ReadText(name, text);
}

// Checks a parsed map and fills in the rest of the LevelMap as it goes. Failures go through
// json_.Fail and end the run at the first problem, leaving the map half filled, which is why Read
// hands it a local map.
class Checker {
 public:
  Checker(LevelMap& map, JsonReader& json) : map_(map), json_(json) {}

  bool Run() {
    const hush::TiledMap& t = map_.tiled;
    if (t.tileWidth != LevelMap::kTilePixels || t.tileHeight != LevelMap::kTilePixels) {
      return json_.Fail("tilewidth", "64 x 64 pixel tiles (half a unit each), got " + std::to_string(t.tileWidth) +
                                         " x " + std::to_string(t.tileHeight));
    }
    // Comes before the grids are allocated, so their size is bounded by kMaxTilesAcross squared.
    if (t.width > LevelMap::kMaxTilesAcross || t.height > LevelMap::kMaxTilesAcross) {
      return json_.Fail("width", "a map of at most " + std::to_string(LevelMap::kMaxTilesAcross) + " x " +
                                     std::to_string(LevelMap::kMaxTilesAcross) + " tiles, got " + std::to_string(t.width) +
                                     " x " + std::to_string(t.height));
    }
    // Counts the objects of all layers, including layers no rule names.
    size_t objectCount = 0;
    for (const hush::TiledLayer& layer : t.layers) objectCount += layer.objects.size();
    if (objectCount > static_cast<size_t>(LevelMap::kMaxObjects)) {
      return json_.Fail("layers", "at most " + std::to_string(LevelMap::kMaxObjects) + " objects in all, got " +
                                      std::to_string(objectCount));
    }
    const hush::TiledLayer* tiles = t.FindLayer(C::kTilesLayer);
    if (!tiles || tiles->kind != hush::TiledLayer::Kind::Tiles) {
      return json_.Fail("layers", "a tile layer \"tiles\" with the floor and the walls");
    }
    for (const LayerRule& rule : LayerRules()) {
      const hush::TiledLayer* layer = t.FindLayer(rule.name);
      if (!layer) {
        if (rule.required) return json_.Fail("layers", std::string("an object layer \"") + rule.name + "\"");
        continue;
      }
      if (layer->kind != hush::TiledLayer::Kind::Objects) {
        return json_.Fail("layer " + hush::QuoteForLog(rule.name), "an object layer");
      }
      for (const hush::TiledObject& o : layer->objects) {
        if (!Object(rule, o)) return false;
      }
    }
    // Set only after the objects have been read, so Object and Place must take the map's size from
    // map_.tiled.
    map_.width = t.width;
    map_.height = t.height;
    map_.solid.assign(static_cast<size_t>(t.width) * t.height, 1);
    for (int row = 0; row < t.height; ++row) {
      for (int x = 0; x < t.width; ++x) {
        uint32_t gid = tiles->data[static_cast<size_t>(row) * t.width + x];
        const hush::TiledTile* tile = t.TileFor(gid);
        // A cell without a tile is solid as well: the walkable area is just where floor has been
        // painted.
        bool isSolid = gid == 0 || (tile && tile->properties.GetBool(C::kPropSolid));
        // The file starts with the top row and the grid with the bottom one: in a map 10 tiles
        // high, row 0 lands at y 9.
        map_.solid[static_cast<size_t>(t.height - 1 - row) * t.width + x] = isSolid ? 1 : 0;
      }
    }
    // The order matters: Reachable dereferences the start point, which Counts has made sure
    // exists, and all four need the objects and the solid grid filled above.
    return Counts() && Stacking() && Rooms() && Reachable();
  }

 private:
  bool Object(const LayerRule& rule, const hush::TiledObject& o) {
    LevelObject obj;
    obj.layer = rule.name;
    obj.id = o.id;
    obj.name = o.name;
    obj.className = o.type;
    obj.gid = o.gid;
    obj.flips = o.flips;
    obj.properties = o.properties;
    // Describe uses the layer, the id and the class, so those have to be set before this.
    std::string path = obj.Describe();
    bool known = std::any_of(rule.classes.begin(), rule.classes.end(), [&](const char* c) { return o.type == c; });
    if (!known) return json_.Fail(JsonReader::Field(path, "class"), rule.expected);
    bool furniture = o.type.empty() || o.type == C::kDecoration;
    if (std::string_view(rule.name) == C::kDecorationLayer && furniture && o.gid == 0) {
      return json_.Fail(JsonReader::Field(path, "gid"), "a tile object (a piece of furniture from a tileset)");
    }
    // Only the doctor walks a drawn line; on anything else a line would be read as its anchor.
    if (o.type == C::kDoctorBoss && o.vertices.size() < 2) {
      return json_.Fail(JsonReader::Field(path, "polyline"), "the doctor's circuit: a polyline or polygon of two points or more");
    }
    if (o.type != C::kDoctorBoss && !o.vertices.empty()) {
      return json_.Fail(JsonReader::Field(path, o.polygon ? "polygon" : "polyline"),
                        "a rectangle, a point or a tile (only a DoctorBoss is a line)");
    }
    for (const PropertyRule& p : kPropertyRules) {
      if (o.type != p.className || !o.properties.Has(p.property)) continue;
      const auto& v = o.properties.values.at(p.property);
      int whole = 0;
      // A boolean is turned away before ToInt sees it, so true cannot pass for a mission number.
      bool ok = p.kind == PropertyRule::Bool ? v.is_boolean() : (!v.is_boolean() && JsonReader::ToInt(v, whole));
      if (!ok) {
        return json_.Fail(JsonReader::Field(JsonReader::Field(path, "properties"), p.property),
                          p.kind == PropertyRule::Bool ? "true or false" : "a whole number");
      }
    }
    bool needsArea = o.type == C::kDoor || o.type == C::kRoom || o.type == C::kSpawnArea;
    if (needsArea && (o.point || o.width <= 0.0f || o.height <= 0.0f)) {
      return json_.Fail(JsonReader::Field(path, "width"), "a rectangle of some size");
    }
    if (o.type == C::kDoor) {
      // The shorter and longer sides are compared, so both ways of laying the gap pass. The
      // direction must come from the sides and not from a rotation: 360 passes, 90 does not.
      float lo = std::min(o.width, o.height), hi = std::max(o.width, o.height);
      if (lo != kDoorShortPixels || hi != kDoorLongPixels || std::fmod(o.rotation, 360.0f) != 0.0f) {
        return json_.Fail(JsonReader::Field(path, "width"),
                          "an unturned gap of 256 x 64 or 64 x 256 pixels (doors fill a gap of two units)");
      }
    }
    // Must come before the bounds test, which looks at the centre computed here and not at the
    // anchor in the file.
    Place(o, obj);
    glm::vec2 size = map_.tiled.width > 0 ? glm::vec2(map_.tiled.width, map_.tiled.height) * LevelMap::kTileUnits
                                          : glm::vec2(0.0f);
    // Only the centre counts, and the border is inside, so an object may hang over the edge of the
    // map. The points of a circuit are tested later, in Reachable.
    if (obj.center.x < 0.0f || obj.center.y < 0.0f || obj.center.x > size.x || obj.center.y > size.y) {
      return json_.Fail(JsonReader::Field(path, "x"), "a place inside the map");
    }
    map_.objects.push_back(std::move(obj));
    return true;
  }

  // Fills centre, path, size and angle in world units. At 128 pixels a unit in a map 640 pixels
  // high, an unturned 128 x 128 tile object anchored at (128, 256) has its centre at pixel (192,
  // 192), so at (1.5, 3.5). A rectangle with the same numbers hangs downwards instead: pixel (192,
  // 320), so (1.5, 2.5).
  void Place(const hush::TiledObject& o, LevelObject& obj) {
    float a = o.rotation * kDegreesToRadians;
    float c = std::cos(a), s = std::sin(a);
    // Offsets from the anchor to the centre in map pixels (y down): rectangles hang from their
    // top-left corner, tile objects stand on their bottom-left one.
    float w = o.width, h = o.height;
    glm::vec2 offset{0.0f};
    if (o.gid != 0) {
      offset = {0.5f * w * c + 0.5f * h * s, 0.5f * w * s - 0.5f * h * c};
    } else if (!o.point) {
      offset = {0.5f * w * c - 0.5f * h * s, 0.5f * w * s + 0.5f * h * c};
    }
    glm::vec2 px{o.x + offset.x, o.y + offset.y};
    float mapHeightPx = static_cast<float>(map_.tiled.height * map_.tiled.tileHeight);
    obj.center = {px.x / LevelMap::kPixelsPerUnit, (mapHeightPx - px.y) / LevelMap::kPixelsPerUnit};
    // A line's vertices turn with the object around its anchor.
    for (auto [vx, vy] : o.vertices) {
      glm::vec2 v{o.x + vx * c - vy * s, o.y + vx * s + vy * c};
      obj.path.push_back({v.x / LevelMap::kPixelsPerUnit, (mapHeightPx - v.y) / LevelMap::kPixelsPerUnit});
    }
    // A point gets size zero whatever the file says, so distances to it are measured from the
    // centre.
    obj.size = o.point ? glm::vec2(0.0f) : glm::vec2(w, h) / LevelMap::kPixelsPerUnit;
    // Flipping y reverses the sense of rotation: clockwise degrees in the file become negative
    // counterclockwise ones.
    obj.angleDegrees = -o.rotation;
  }

  // End points are not counted, so a map without one passes.
  bool Counts() {
    auto count = [&](const char* c) { return map_.ObjectsOf(c).size(); };
    if (count(C::kStartPoint) != 1) {
      return json_.Fail("layer \"points\"", "exactly one StartPoint, got " + std::to_string(count(C::kStartPoint)));
    }
    if (count(C::kMissionPoint) < 1) return json_.Fail("layer \"points\"", "one MissionPoint or more");
    if (count(C::kSpawnArea) != 1) {
      return json_.Fail("layer \"spawns\"", "exactly one SpawnArea, got " + std::to_string(count(C::kSpawnArea)));
    }
    return true;
  }

  bool Stacking() {
    glm::ivec2 cell{0};
    const int most = map_.MostSolidsOverACell(&cell);
    if (most <= LevelMap::kMaxSolidsPerCell) return true;
    // The cell is reported as a tile of the map file, with rows from the top: in a map 10 tiles
    // high, y 2 is row 7.
    return json_.Fail("layer \"props\"", "at most " + std::to_string(LevelMap::kMaxSolidsPerCell) +
                                             " solid pieces (cabinets, machines, solid furniture) over one cell, got " +
                                             std::to_string(most) + " over the cell at tile " + std::to_string(cell.x) +
                                             ", " + std::to_string(map_.height - 1 - cell.y));
  }

  bool Rooms() {
    for (const LevelObject* room : map_.ObjectsOf(C::kRoom)) {
      bool hiding = false;
      for (const LevelObject& o : map_.objects) {
        if (o.className != C::kCabinet && o.className != C::kHolepipe) continue;
        // The centre of the hiding place decides. The distance is clamped to exactly zero inside
        // the room and on its edge, so comparing with 0 is sound.
        if (DistanceToBox(o.center, room->center, room->size, room->angleDegrees) == 0.0f) hiding = true;
      }
      if (!hiding) return json_.Fail(room->Describe(), "a Cabinet or a Holepipe inside the room");
    }
    return true;
  }

  bool Reachable() {
    std::vector<uint8_t> reach = map_.ReachableCells();
    const LevelObject* start = map_.StartPoint();
    // With no cell reached at all, even the flood's first cells were missing, so the start point
    // gets the blame and not whatever object happens to be tested first.
    if (std::none_of(reach.begin(), reach.end(), [](uint8_t r) { return r != 0; })) {
      return json_.Fail(start->Describe(), "a place on or next to a walkable cell");
    }
    const char* expected = "a place on or next to a walkable cell reachable from the start point (doors open)";
    for (const LevelObject& o : map_.objects) {
      // End points and machines are not tested, so a map may have them out of reach.
      bool checked = o.className == C::kMissionPoint || o.className == C::kDoor || o.className == C::kCabinet ||
                     o.className == C::kHolepipe || o.className == C::kSpawnArea;
      if (checked && !NextToReachable(o, reach)) return json_.Fail(o.Describe(), expected);
      // The doctor walks to each point of its circuit in turn.
      for (size_t i = 0; i < o.path.size(); ++i) {
        // Wraps the bare vertex so that NextToReachable can measure it; that method reads nothing
        // but the centre, the size and the angle.
        LevelObject point;
        point.center = o.path[i];
        if (!NextToReachable(point, reach)) {
          return json_.Fail(JsonReader::Item(JsonReader::Field(o.Describe(), "polyline"), i), expected);
        }
      }
    }
    return true;
  }

  // True if some reached cell has its centre within one tile of the object. A cabinet or a piece
  // of wall may thus cover the object's own cells as long as somebody can stand beside it.
  bool NextToReachable(const LevelObject& o, const std::vector<uint8_t>& reach) {
    // The cells the object covers, widened by one cell on every side.
    float margin = LevelMap::kTileUnits;
    // Half the diagonal holds the object at any angle, so the square of cells below misses none. A
    // 2 x 0.5 door has a half diagonal of about 1.03 and a search radius of about 1.53; the exact
    // test is DistanceToBox further down.
    float r = 0.5f * std::sqrt(o.size.x * o.size.x + o.size.y * o.size.y) + margin;
    int x0 = std::max(0, static_cast<int>(std::floor((o.center.x - r) / LevelMap::kTileUnits)));
    int x1 = std::min(map_.width - 1, static_cast<int>(std::floor((o.center.x + r) / LevelMap::kTileUnits)));
    int y0 = std::max(0, static_cast<int>(std::floor((o.center.y - r) / LevelMap::kTileUnits)));
    int y1 = std::min(map_.height - 1, static_cast<int>(std::floor((o.center.y + r) / LevelMap::kTileUnits)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (!reach[static_cast<size_t>(y) * map_.width + x]) continue;
        if (DistanceToBox(map_.CellCenter(x, y), o.center, o.size, o.angleDegrees) <= margin) return true;
      }
    }
    return false;
  }

  LevelMap& map_;
  JsonReader& json_;
};

}  // namespace

// Names an object by layer and id, since its name may be empty; the class is added when there is
// one.
std::string LevelObject::Describe() const {
  return "layer " + hush::QuoteForLog(layer) + " object " + std::to_string(id) +
         (className.empty() ? "" : " (" + hush::QuoteForLog(className) + ")");
}

// On failure out is left as it was and error tells why: the parser writes it directly, while the
// Checker's message is fetched from json. On success error is emptied. Replacing out invalidates
// pointers obtained earlier from its ObjectsOf or StartPoint.
bool LevelMap::Read(std::string_view text, const std::string& fileName, LevelMap& out, std::string& error,
                    const hush::TiledFileReader& readFile) {
  LevelMap map;
  map.file = fileName;
  if (!hush::ReadTiledMap(text, fileName, map.tiled, error, readFile)) return false;
  JsonReader json(fileName, JsonReader::Report::Keep);
  Checker checker(map, json);
  if (!checker.Run()) {
    error = json.error();
    return false;
  }
  out = std::move(map);
  error.clear();
  return true;
}

bool LevelMap::ReadAsset(std::string_view stem, LevelMap& out, std::string& error) {
  std::string asset = LevelMapNames::AssetName(stem);
  std::string file = std::string(stem) + std::string(LevelMapNames::kExtension);
  std::string text;
  // The name is tested first, so a stem that is not plain never reaches the asset lookup. All
  // three failures share one message.
  if (!LevelMapNames::IsPlainName(stem) || !hush::Assets::Exists(asset) || !hush::Assets::ReadText(asset, text)) {
    error = file + ": expected a map file in assets/levels/";
    return false;
  }
  return Read(text, file, out, error, ShipReader);
}

bool LevelMap::IsSolid(int x, int y) const {
  // Everything outside the map counts as wall, so callers may ask about neighbours of border
  // cells.
  if (x < 0 || y < 0 || x >= width || y >= height) return true;
  return solid[static_cast<size_t>(y) * width + x] != 0;
}

bool LevelMap::IsSolidDecoration(const LevelObject& object) const {
  // Solidity is a property of the tile in its tileset and not of the placed object, so all pieces
  // using that tile share it.
  if (object.layer != LevelObjectClasses::kDecorationLayer || object.gid == 0) return false;
  const hush::TiledTile* tile = tiled.TileFor(object.gid);
  return tile && tile->properties.GetBool(LevelObjectClasses::kPropSolid);
}

bool LevelMap::IsSolidProp(const LevelObject& object) const {
  // Doors and holepipes are left out, so the walkability check treats doors as open.
  return object.className == LevelObjectClasses::kCabinet || object.className == LevelObjectClasses::kMachine;
}

// Answers for any point what ForEachBlockedCell answers for cell centres; the two must keep the
// same distance test.
bool LevelMap::FurnitureBlocks(glm::vec2 point) const {
  for (const LevelObject& o : objects) {
    if (!IsSolidDecoration(o) && !IsSolidProp(o)) continue;
    // Touching counts, as it does for the physics query the game's own scan makes.
    if (DistanceToBox(point, o.center, o.size, o.angleDegrees) <= kScanRadius) return true;
  }
  return false;
}

namespace {
// Calls visit(x, y) for each cell whose scan circle a solid object touches: the cells it blocks.
template <class Visit>
void ForEachBlockedCell(const LevelMap& map, const LevelObject& o, Visit visit) {
  // Bounds the search as NextToReachable does: half the diagonal plus the scan radius, clamped to
  // the map. An object entirely off the map leaves an empty range and no visits.
  const float reach = 0.5f * std::sqrt(o.size.x * o.size.x + o.size.y * o.size.y) + LevelMap::kScanRadius;
  const int x0 = std::max(0, static_cast<int>(std::floor((o.center.x - reach) / LevelMap::kTileUnits)));
  const int x1 = std::min(map.width - 1, static_cast<int>(std::floor((o.center.x + reach) / LevelMap::kTileUnits)));
  const int y0 = std::max(0, static_cast<int>(std::floor((o.center.y - reach) / LevelMap::kTileUnits)));
  const int y1 = std::min(map.height - 1, static_cast<int>(std::floor((o.center.y + reach) / LevelMap::kTileUnits)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (DistanceToBox(map.CellCenter(x, y), o.center, o.size, o.angleDegrees) <= LevelMap::kScanRadius) visit(x, y);
    }
  }
}
}  // namespace

// Returns the largest number of solid objects blocking one cell, counting wall cells too. An
// object visits a cell at most once, so the count is one of objects.
int LevelMap::MostSolidsOverACell(glm::ivec2* cellOut) const {
  std::vector<int> count(static_cast<size_t>(width) * height, 0);
  int most = 0;
  for (const LevelObject& o : objects) {
    if (!IsSolidDecoration(o) && !IsSolidProp(o)) continue;
    ForEachBlockedCell(*this, o, [&](int x, int y) {
      int& n = count[static_cast<size_t>(y) * width + x];
      // Strictly greater, so cellOut names the first cell to reach the maximum. It is left
      // untouched if nothing blocks a cell.
      if (++n > most) {
        most = n;
        if (cellOut) *cellOut = {x, y};
      }
    });
  }
  return most;
}

std::vector<uint8_t> LevelMap::WalkableCells() const {
  std::vector<uint8_t> walk(static_cast<size_t>(width) * height, 0);
  for (size_t i = 0; i < walk.size(); ++i) walk[i] = solid[i] ? 0 : 1;
  // Each piece of furniture (and each cabinet or machine, which stand on a solid footprint of
  // their object's size) blocks the cells whose scan circle it touches; only the cells around it
  // are tested.
  for (const LevelObject& o : objects) {
    if (!IsSolidDecoration(o) && !IsSolidProp(o)) continue;
    ForEachBlockedCell(*this, o, [&](int x, int y) { walk[static_cast<size_t>(y) * width + x] = 0; });
  }
  return walk;
}

// Flood fill from the cells around the start point, one byte per cell. The result is all zero if
// there is no start point or no walkable cell within a tile of it.
std::vector<uint8_t> LevelMap::ReachableCells() const {
  std::vector<uint8_t> reach(static_cast<size_t>(width) * height, 0);
  const LevelObject* start = StartPoint();
  if (!start) return reach;
  std::vector<uint8_t> walk = WalkableCells();
  std::deque<int> open;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      size_t i = static_cast<size_t>(y) * width + x;
      // Several cells can start the flood, since a start point need not lie on a cell's centre.
      // With half-unit tiles, a point at (2, 2) takes the four cells around that corner; one at
      // (2.25, 2.25) takes its own cell and the four beside it, but not the diagonal ones at 0.71.
      if (walk[i] && DistanceToBox(CellCenter(x, y), start->center, start->size, start->angleDegrees) <= kTileUnits) {
        reach[i] = 1;
        open.push_back(static_cast<int>(i));
      }
    }
  }
  // Agents walk in eight directions, so diagonal steps count; a diagonal between two walls is
  // no way through.
  while (!open.empty()) {
    int i = open.front();
    open.pop_front();
    // Undoes y * width + x: with a width of 20, index 47 is x 7, y 2.
    int x = i % width, y = i / width;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        size_t n = static_cast<size_t>(ny) * width + nx;
        if (reach[n] || !walk[n]) continue;
        // A diagonal step needs both cells it squeezes between: going from (3, 3) to (4, 4) takes
        // (4, 3) and (3, 4) walkable. One blocked corner is enough to refuse it.
        if (dx != 0 && dy != 0 && (!walk[static_cast<size_t>(y) * width + nx] || !walk[static_cast<size_t>(ny) * width + x])) {
          continue;
        }
        // Marked when queued, not when taken out, so a cell enters the queue no more than once and
        // the loop ends.
        reach[n] = 1;
        open.push_back(static_cast<int>(n));
      }
    }
  }
  return reach;
}

// The pointers lead into objects, in its order, and hold only as long as that vector is not
// changed or moved away.
std::vector<const LevelObject*> LevelMap::ObjectsOf(std::string_view className) const {
  std::vector<const LevelObject*> out;
  for (const LevelObject& o : objects) {
    if (o.className == className) out.push_back(&o);
  }
  return out;
}

// Returns the first match, or null in a map that has not passed the checker's count.
const LevelObject* LevelMap::StartPoint() const {
  for (const LevelObject& o : objects) {
    if (o.className == LevelObjectClasses::kStartPoint) return &o;
  }
  return nullptr;
}
