/*
 * Assembles a playable scene tree from a LevelMap. Build creates the root with its LevelController
 * and GridGraph, then runs the Build steps in turn, which hang named child objects under the root
 * and fill them from the map's tiles or objects. BuildRooms and BuildObjects also record what they
 * place on the controller, so those two need it to exist first. The steps rely on a map that
 * passed LevelMap::Read: the tile layer, the spawn area and the first point of a circuit are used
 * without a check here. Positions are in world units with y up, relative to parents at the root's
 * origin.
 */
#include "game/gameplay/LevelBuilder.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tiled/TileLayerRenderer.h"
#include "game/actors/DoctorBoss.h"
#include "game/props/EndLevelPoint.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameSorting.h"
#include "game/actors/LevelController.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelObjectClasses.h"
#include "game/props/MissionInLevel.h"
#include "game/gameplay/Room.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/Holepipe.h"

using namespace hush;
namespace C = LevelObjectClasses;

namespace {

// The templates the map's classes are placed as (the names of TemplateNames.h).
const std::map<std::string, std::string, std::less<>> kClassTemplates = {
    {C::kStartPoint, "StartPoint"}, {C::kMissionPoint, "MissionPoint"}, {C::kEndPoint, "EndPoint"},
    {C::kDoor, "Door"},            {C::kCabinet, "Cabinet"},           {C::kHolepipe, "Holepipe"},
    {C::kMachine, "Machine"},
};
// Moving decoration, placed at its object's anchor as the template of its class.
const std::map<std::string, std::string, std::less<>> kMovingDecoration = {
    {C::kDecoLamp, "DecoLamp"}, {C::kDecoFan, "DecoFan"}, {C::kDecoBalloon, "DecoBalloon"}};
constexpr const char* kDoctorTemplate = "DoctorBoss";
constexpr const char* kDestinationMarker = "DestinationMarker";
// Handed to the controller in Build, and equal to the name kClassTemplates gives for kMachine.
// Keep the two the same if machines placed by the map and those of the controller are to share one
// template.
constexpr const char* kMachineTemplate = "Machine";


// Art of a tileset image named by the map ("../art/level_tiles.svg"): the rasterised PNG of the
// same stem. The level art is kept for the whole process once loaded, so a replay or the next
// level does not decode the same pictures again.
Sprite LevelArt(const std::string& image) {
  // Keyed by the image path exactly as the map spells it, so two spellings of one path are loaded
  // separately.
  static std::map<std::string, Sprite, std::less<>> art;
  auto it = art.find(image);
  if (it == art.end()) {
    // Just the stem survives: "../art/level_tiles.svg" becomes "art/level_tiles.png". Images of
    // equal stem in different folders therefore end up with the same picture.
    std::string asset = "art/" + std::filesystem::path(image).stem().string() + ".png";
    it = art.emplace(image, Sprite::Load(asset, LevelMap::kPixelsPerUnit)).first;
  }
  // Returned by value, so BuildDecoration can set a region on its own copy without changing the
  // cached sprite.
  return it->second;
}

// The parent must not be null, and position is relative to it.
GameObject* Child(const char* name, GameObject* parent, glm::vec2 position = glm::vec2(0.0f)) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->transform().localPosition = glm::vec3(position, 0.0f);
  return go;
}

void BuildFloor(const LevelMap& map, GameObject* root) {
  // Not null for a checked map: Checker::Run refuses one without a tile layer of this name.
  const TiledLayer* layer = map.tiled.FindLayer(C::kTilesLayer);
  auto* floor = Child("Floor", root)->AddComponent<TileLayerRenderer>();
  floor->tileSize = LevelMap::kTileUnits;
  floor->sortingOrder = GameSorting::kFloor;
  // The floor's art is numbered by the tiles it draws, in the order they first appear (slot 0
  // is empty): a tileset's first id may lie in the millions while a floor uses a few dozen.
  std::map<uint32_t, uint32_t> slotOf;
  // The slots keep the row order of the map file, top row first, unlike map.solid, which starts at
  // the bottom row.
  std::vector<uint32_t> slots(layer->data.size(), 0);
  floor->art.resize(1);
  for (size_t i = 0; i < slots.size(); ++i) {
    const uint32_t gid = layer->data[i];
    if (gid == 0) continue;
    // The size of art is the index the next entry will get, so it has to be read before
    // emplace_back grows it. Tiles 500, 0, 7, 500 give slots 1, 0, 2, 1: the repeated 500 finds
    // its old slot and adds no art.
    auto [it, added] = slotOf.emplace(gid, static_cast<uint32_t>(floor->art.size()));
    slots[i] = it->second;
    if (!added) continue;
    // The entry is added before the tileset is looked at, so a tile without usable art still takes
    // up its slot and the numbers given to later tiles stay in step with art.
    TileLayerRenderer::TileArt& art = floor->art.emplace_back();
    const TiledTileset* ts = map.tiled.TilesetFor(gid);
    if (!ts || ts->image.empty()) continue;  // image collections hold furniture, never floor
    // Ids run along the rows of the sheet. With firstGid 1 and 8 columns, gid 11 is id 10, which
    // is column 2 of row 1; at 64 pixels without margin or spacing its region starts at (128, 64).
    const int id = static_cast<int>(gid - ts->firstGid), col = id % ts->columns, row = id / ts->columns;
    art = {LevelArt(ts->image).texture,
           RectF{static_cast<float>(ts->margin + col * (ts->tileWidth + ts->spacing)),
                 static_cast<float>(ts->margin + row * (ts->tileHeight + ts->spacing)), static_cast<float>(ts->tileWidth),
                 static_cast<float>(ts->tileHeight)}};
  }
  floor->SetTiles(layer->width, layer->height, std::move(slots));
}

// Walls as few boxes as the solid cells allow: runs along a row, grown upwards while the rows
// above have the same run.
void BuildWalls(const LevelMap& map, GameObject* root) {
  GameObject* walls = Child("Walls", root);
  walls->layer = GameLayers::kWall;
  // Marks cells already covered by a box, so no cell ends up in two of them.
  std::vector<uint8_t> used(map.solid.size(), 0);
  // Callers must keep x and y inside the map: IsSolid answers true outside it, and used would then
  // be indexed out of range. Both growing loops test the bound first for that reason.
  auto free = [&](int x, int y) { return map.IsSolid(x, y) && !used[static_cast<size_t>(y) * map.width + x]; };
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (!free(x, y)) continue;
      int x1 = x;
      while (x1 + 1 < map.width && free(x1 + 1, y)) ++x1;
      int y1 = y;
      // A row above joins only if it is free over the whole width of the run. If it is wider, the
      // surplus cells stay unused and start boxes of their own later in the scan.
      auto rowFree = [&](int row) {
        for (int i = x; i <= x1; ++i) {
          if (!free(i, row)) return false;
        }
        return true;
      };
      while (y1 + 1 < map.height && rowFree(y1 + 1)) ++y1;
      for (int j = y; j <= y1; ++j) {
        for (int i = x; i <= x1; ++i) used[static_cast<size_t>(j) * map.width + i] = 1;
      }
      // All boxes sit on the one Walls object at the origin, so the offset alone carries a box's
      // place.
      auto* box = walls->AddComponent<BoxCollider2D>();
      // The ends are inclusive, hence the + 1. With half-unit tiles, cells x 2 to 4 and y 0 to 1
      // give a size of (1.5, 1) and an offset of (7, 2) * 0.25 = (1.75, 0.5), the middle of the
      // block.
      box->size = glm::vec2(x1 - x + 1, y1 - y + 1) * LevelMap::kTileUnits;
      box->offset = glm::vec2(x + x1 + 1, y + y1 + 1) * (0.5f * LevelMap::kTileUnits);
    }
  }
}

void BuildDecoration(const LevelMap& map, GameObject* root) {
  GameObject* parent = Child("Decoration", root);
  for (const LevelObject& o : map.objects) {
    if (o.layer != C::kDecorationLayer) continue;
    // Moving pieces take just their position from the map; size, angle and flips stay as the
    // template has them.
    if (auto moving = kMovingDecoration.find(o.className); moving != kMovingDecoration.end()) {
      if (GameObject* go = Instantiate(moving->second, &parent->transform())) {
        go->transform().localPosition = glm::vec3(o.center, 0.0f);
      }
      continue;
    }
    const TiledTile* tile = map.tiled.TileFor(o.gid);
    const TiledTileset* ts = map.tiled.TilesetFor(o.gid);
    GameObject* go = Child(o.name.empty() ? "Furniture" : o.name.c_str(), parent, o.center);
    // The angle was already negated by Checker::Place for the y-up world, so it is used as it is.
    go->transform().SetLocalEulerAngles({0.0f, 0.0f, o.angleDegrees});
    Sprite sprite;
    // A tile of an image collection has a picture of its own. Otherwise the tile is cut out of the
    // tileset's sheet by the same arithmetic as in BuildFloor.
    if (tile && !tile->image.empty()) {
      sprite = LevelArt(tile->image);
    } else if (ts && !ts->image.empty()) {
      int id = static_cast<int>(o.gid - ts->firstGid);
      sprite = LevelArt(ts->image);
      sprite.region = {static_cast<float>(ts->margin + (id % ts->columns) * (ts->tileWidth + ts->spacing)),
                       static_cast<float>(ts->margin + (id / ts->columns) * (ts->tileHeight + ts->spacing)),
                       static_cast<float>(ts->tileWidth), static_cast<float>(ts->tileHeight)};
    }
    auto* renderer = go->AddComponent<SpriteRenderer>(sprite);
    // The size drawn on the map decides, not the size of the picture, so a stretched piece stays
    // stretched.
    renderer->size = o.size;
    renderer->flipX = o.flips.horizontal;
    renderer->flipY = o.flips.vertical;
    // The same test feeds LevelMap's walkability, so a piece that blocks cells in the check also
    // gets a collider here.
    bool solid = map.IsSolidDecoration(o);
    bool above = tile && tile->properties.GetBool(C::kPropAbove);
    // The "above" property wins over solidity for drawing only: a piece with both is drawn at
    // kAbove and still gets its collider below.
    renderer->sortingOrder = above ? GameSorting::kAbove : solid ? GameSorting::kFurniture : GameSorting::kFloorDecoration;
    if (solid) {
      go->layer = GameLayers::kFurniture;
      // The box needs no angle of its own, since it sits on the object that was turned above.
      go->AddComponent<BoxCollider2D>()->size = o.size;
    } else {
      go->layer = GameLayers::kDecoration;
    }
  }
}

void BuildRooms(const LevelMap& map, GameObject* root, LevelController* level) {
  GameObject* parent = Child("Rooms", root);
  for (const LevelObject* o : map.ObjectsOf(C::kRoom)) {
    GameObject* go = Child(o->name.empty() ? "Room" : o->name.c_str(), parent, o->center);
    auto* room = go->AddComponent<Room>();
    room->cellSize = LevelMap::kTileUnits;
    room->width = o->size.x;
    room->height = o->size.y;
    room->posX = o->center.x;
    room->posY = o->center.y;
    glm::vec2 h = 0.5f * o->size;
    // The corners run counterclockwise from the bottom left. A room centred at (4, 3) with size
    // (6, 2) gives (1, 2), (7, 2), (7, 4), (1, 4).
    for (glm::vec2 corner : {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y)}) {
      room->listPosRoom.push_back(glm::vec3(o->center + corner, 0.0f));
    }
    level->listRoomControl.push_back(room);
  }
}

// What a map object's properties set on the component its template carries.
void ApplyProperties(const LevelObject& o, GameObject* go) {
  // In each read below the component's present value is the fallback, so a property the map leaves
  // out keeps what the template set. The kinds were checked against kPropertyRules when the map
  // was read.
  if (auto* door = go->GetComponentInChildren<Door>(true)) {
    door->opened = o.properties.GetBool(C::kPropOpen, door->opened);
    // A gap of 64 x 256 pixels is 0.5 x 2 units, taller than wide, and so vertical.
    door->isVertical = o.size.y > o.size.x;
  }
  if (auto* cabinet = go->GetComponentInChildren<Cabinet>(true)) {
    cabinet->stateCabinet = o.properties.GetBool(C::kPropOccupied, cabinet->stateCabinet);
  }
  if (auto* mission = go->GetComponentInChildren<MissionInLevel>(true)) {
    mission->missionIngameName = o.properties.GetInt(C::kPropMissionId, mission->missionIngameName);
    mission->randomMission = o.properties.GetBool(C::kPropRandomMission, mission->randomMission);
    mission->hide = o.properties.GetBool(C::kPropHide, mission->hide);
  }
}

void BuildObjects(const LevelMap& map, GameObject* root, LevelController* level) {
  GameObject* points = Child("Points", root);
  GameObject* props = Child("Props", root);
  for (const LevelObject& o : map.objects) {
    auto it = kClassTemplates.find(o.className);
    // Rooms, spawn areas, doctors and decoration have no entry in the table and fall through here;
    // the other steps deal with them.
    if (it == kClassTemplates.end()) continue;
    GameObject* parent = o.layer == C::kPropsLayer ? props : points;
    GameObject* go = Instantiate(it->second, &parent->transform());
    if (!go) continue;  // the template's absence is logged by Instantiate
    if (!o.name.empty()) go->name = o.name;
    go->transform().localPosition = glm::vec3(o.center, 0.0f);
    // A door in a wall that runs up and down is the same door turned a quarter.
    float angle = o.angleDegrees + (o.className == C::kDoor && o.size.y > o.size.x ? 90.0f : 0.0f);
    // The checker accepts door rotations only in whole turns, so for a door the quarter turn comes
    // from the shape of its gap alone.
    go->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    ApplyProperties(o, go);
    // The first start point found is kept, whereas for end points the last one placed wins. The
    // number of end points is not checked, so targetMoveEnd stays as it was when the map has none.
    if (auto* start = go->GetComponentInChildren<StartLevelPoint>(true); start && !level->startPoint) {
      level->startPoint = start;
    }
    if (auto* mission = go->GetComponentInChildren<MissionInLevel>(true)) level->listMissionIngame.push_back(mission);
    if (auto* pipe = go->GetComponentInChildren<Holepipe>(true)) level->listHolepipe.push_back(pipe);
    if (auto* end = go->GetComponentInChildren<EndLevelPoint>(true)) level->targetMoveEnd = end;
  }
}

// The doctor starts at its circuit's first point and walks the rest in order, round and round.
void BuildWalkers(const LevelMap& map, GameObject* root) {
  std::vector<const LevelObject*> doctors = map.ObjectsOf(C::kDoctorBoss);
  if (doctors.empty()) return;
  GameObject* parent = Child("Walkers", root);
  for (const LevelObject* o : doctors) {
    GameObject* go = Instantiate(kDoctorTemplate, &parent->transform());
    auto* doctor = go ? go->GetComponent<DoctorBoss>() : nullptr;
    if (!doctor) continue;
    if (!o->name.empty()) go->name = o->name;
    // A doctor's path has at least two points, as Checker::Object demands, so front() is valid.
    go->transform().localPosition = glm::vec3(o->path.front(), 0.0f);
    // The circuit replaces the template's own square, in a holder under the doctor as a designer
    // lays it out (the doctor hangs the holder beside itself when it starts walking).
    for (auto& point : doctor->listPoint) {
      if (!point) continue;
      Transform* oldHolder = point->transform().parent();
      // A point hanging straight from the doctor is destroyed by itself, because its parent is the
      // doctor and would go with it. Otherwise the holder goes, along with the points below it.
      Destroy(oldHolder && oldHolder != &go->transform() ? oldHolder->gameObject() : point.Get());
    }
    doctor->listPoint.clear();
    GameObject* holder = Child("Circuit", go);
    for (size_t i = 0; i < o->path.size(); ++i) {
      // The doctor stands on the first point, so the circuit is stored relative to it: (2, 3), (5,
      // 3), (5, 7) become (0, 0), (3, 0), (3, 4).
      doctor->listPoint.push_back(Child(("Point" + std::to_string(i)).c_str(), holder, o->path[i] - o->path.front()));
    }
  }
}

}  // namespace

namespace LevelBuilder {

GameObject* Build(const LevelMap& map, const std::string& name) {
  GameObject* root = GameObject::Create(name);
  auto* level = root->AddComponent<LevelController>();
  auto* grid = root->AddComponent<GridGraph>();
  glm::vec2 size = map.WorldSize();
  grid->width = map.width;
  grid->depth = map.height;
  grid->nodeSize = LevelMap::kTileUnits;
  // Half the size puts the grid's bottom-left corner on the origin, in line with the walls and the
  // floor.
  grid->center = 0.5f * size;
  // Twice the radius LevelMap uses for blocked cells. The two must change together, or the
  // reachability check would judge a different grid from the one agents walk on.
  grid->collisionDiameter = 2.0f * LevelMap::kScanRadius;
  grid->obstacleLayerMask = GameLayers::kGridObstacleMask;
  level->gridPath = grid;
  level->cellSize = LevelMap::kTileUnits;
  // Half the longer side: a level of 30 x 20 units gives 15.
  level->viewRadius = 0.5f * std::max(size.x, size.y);
  level->templateTargetCharAI = {kDestinationMarker};
  level->machineTemplate = {kMachineTemplate};

  BuildFloor(map, root);
  BuildWalls(map, root);
  BuildDecoration(map, root);
  BuildRooms(map, root, level);
  BuildObjects(map, root, level);
  BuildWalkers(map, root);

  // front() is valid because Checker::Counts insists on exactly one SpawnArea.
  const LevelObject* spawn = map.ObjectsOf(C::kSpawnArea).front();
  level->characterPoint = Child("CharacterPoint", root, spawn->center);
  // Unlike characterPoint, these three stay at the root's origin and serve as parents.
  level->keyPoint = Child("KeyPoint", root);
  level->targetCharPoint = Child("TargetCharPoint", root);
  level->bossPoint = Child("BossPoint", root);
  return root;
}

}  // namespace LevelBuilder
