#include "game/gameplay/LevelRoomExits.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/QuoteForLog.h"
#include "game/gameplay/LevelObjectClasses.h"

namespace LevelRoomExits {

namespace {

namespace C = LevelObjectClasses;

bool Inside(glm::vec2 point, const LevelObject& box) {
  float a = -box.angleDegrees * 3.14159265358979f / 180.0f;
  glm::vec2 d = point - box.center;
  glm::vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  return std::abs(local.x) <= 0.5f * box.size.x && std::abs(local.y) <= 0.5f * box.size.y;
}

bool IsGoal(const LevelObject& o) {
  return o.className == C::kStartPoint || o.className == C::kMissionPoint || o.className == C::kEndPoint ||
         o.className == C::kSpawnArea;
}

// The path grid's steps: eight directions, and no diagonal squeezing between two blocked cells.
template <class Visit>
void ForEachStep(const LevelMap& map, const std::vector<uint8_t>& walk, int i, Visit visit) {
  const int w = map.width;
  const int x = i % w, y = i / w;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= map.height) continue;
      const int n = ny * w + nx;
      if (!walk[static_cast<size_t>(n)]) continue;
      if (dx != 0 && dy != 0 && (!walk[static_cast<size_t>(y * w + nx)] || !walk[static_cast<size_t>(ny * w + x)])) continue;
      visit(n);
    }
  }
}

// The ways out of the room's cells: the cells one step outside its edge fall into connected
// openings. An opening is a way out when what lies beyond it (the floor outside the room, as far
// as it runs) reaches another room or comes back in through a second opening; an opening into a
// pocket that only it reaches, a niche or a cut-off yard, is none.
int WaysOut(const LevelMap& map, const std::vector<uint8_t>& walk, const std::vector<uint8_t>& inRoom,
            const std::vector<uint8_t>& inAnyRoom) {
  const size_t cells = walk.size();
  // Beyond: the walkable cells outside the room, split into the areas they connect into.
  constexpr int kNone = -1;
  std::vector<int> area(cells, kNone);
  std::vector<uint8_t> areaReachesARoom;
  std::deque<int> open;
  auto fill = [&](std::vector<int>& label, size_t seed, int id, auto keep, auto each) {
    label[seed] = id;
    open.push_back(static_cast<int>(seed));
    while (!open.empty()) {
      const int c = open.front();
      open.pop_front();
      each(c);
      ForEachStep(map, walk, c, [&](int n) {
        if (label[static_cast<size_t>(n)] != kNone || !keep(n)) return;
        label[static_cast<size_t>(n)] = id;
        open.push_back(n);
      });
    }
  };
  auto outside = [&](int n) { return !inRoom[static_cast<size_t>(n)]; };
  for (size_t i = 0; i < cells; ++i) {
    if (!walk[i] || inRoom[i] || area[i] != kNone) continue;
    const int id = static_cast<int>(areaReachesARoom.size());
    areaReachesARoom.push_back(0);
    fill(area, i, id, outside, [&](int c) {
      if (inAnyRoom[static_cast<size_t>(c)]) areaReachesARoom[static_cast<size_t>(id)] = 1;
    });
  }
  // The openings: the room's edge cells, split where the edge is closed.
  std::vector<uint8_t> edge(cells, 0);
  for (size_t i = 0; i < cells; ++i) {
    if (!inRoom[i] || !walk[i]) continue;
    ForEachStep(map, walk, static_cast<int>(i), [&](int n) {
      if (!inRoom[static_cast<size_t>(n)]) edge[static_cast<size_t>(n)] = 1;
    });
  }
  std::vector<int> opening(cells, kNone);
  std::vector<int> openingsInto(areaReachesARoom.size(), 0);
  std::vector<int> areaOf;
  for (size_t i = 0; i < cells; ++i) {
    if (!edge[i] || opening[i] != kNone) continue;
    fill(opening, i, static_cast<int>(areaOf.size()), [&](int n) { return edge[static_cast<size_t>(n)] != 0; }, [](int) {});
    areaOf.push_back(area[i]);
    ++openingsInto[static_cast<size_t>(area[i])];
  }
  int ways = 0;
  for (int a : areaOf) {
    if (areaReachesARoom[static_cast<size_t>(a)] || openingsInto[static_cast<size_t>(a)] > 1) ++ways;
  }
  return ways;
}

}  // namespace

std::vector<Room> Count(const LevelMap& map) {
  std::vector<Room> rooms;
  const std::vector<uint8_t> walk = map.WalkableCells();
  const std::vector<const LevelObject*> objects = map.ObjectsOf(C::kRoom);
  // Each cell's room, by the room rectangle its centre is in (the last one drawn where they
  // overlap); outside every room, none.
  constexpr int kNoRoom = -1;
  std::vector<int> roomOf(walk.size(), kNoRoom);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      for (size_t r = 0; r < objects.size(); ++r) {
        if (Inside(map.CellCenter(x, y), *objects[r])) roomOf[static_cast<size_t>(y) * map.width + x] = static_cast<int>(r);
      }
    }
  }
  std::vector<uint8_t> inRoom(walk.size()), inAnotherRoom(walk.size());
  for (size_t r = 0; r < objects.size(); ++r) {
    const LevelObject* object = objects[r];
    Room room;
    room.room = object;
    room.left = map.width;
    room.top = map.height;
    room.right = room.bottom = -1;
    for (int y = 0; y < map.height; ++y) {
      for (int x = 0; x < map.width; ++x) {
        const size_t i = static_cast<size_t>(y) * map.width + x;
        inRoom[i] = roomOf[i] == static_cast<int>(r);
        inAnotherRoom[i] = roomOf[i] != kNoRoom && !inRoom[i];
        if (!inRoom[i]) continue;
        const int row = map.height - 1 - y;
        room.left = std::min(room.left, x);
        room.right = std::max(room.right, x);
        room.top = std::min(room.top, row);
        room.bottom = std::max(room.bottom, row);
      }
    }
    room.waysOut = WaysOut(map, walk, inRoom, inAnotherRoom);
    for (const LevelObject& o : map.objects) {
      if (IsGoal(o) && Inside(o.center, *object)) room.goals.push_back(&o);
    }
    rooms.push_back(std::move(room));
  }
  return rooms;
}

std::string DeadEndLine(const LevelMap& map, const Room& room) {
  std::string where = room.right < 0 ? "over no tile"
                                     : "at tiles " + std::to_string(room.left) + " to " + std::to_string(room.right) +
                                           " across, " + std::to_string(room.top) + " to " + std::to_string(room.bottom) +
                                           " down";
  std::string holding;
  for (const LevelObject* goal : room.goals) {
    holding += (holding.empty() ? " holding " : ", ") + goal->className + " " + hush::QuoteForLog(goal->name);
  }
  return map.file + ": room " + hush::QuoteForLog(room.room->name) + " (" + room.room->Describe() + ") " + where +
         ": expected at least " + std::to_string(kFewestWaysOut) + " ways out for a room" +
         (holding.empty() ? "" : holding) + ", got " + std::to_string(room.waysOut);
}

}  // namespace LevelRoomExits
