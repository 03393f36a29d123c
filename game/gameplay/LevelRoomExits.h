#pragma once
#include <string>
#include <vector>

#include "game/gameplay/LevelMap.h"

/// The ways out of each room of a level map, counted on the path grid (walkable cells, doors
/// open) rather than taken from whatever wrote the map: a hand-edited map is held to the same
/// measure as a generated one.
///
/// A way out is one opening in the room's edge that leads on: a doorway, an arch in a wall, or a
/// stretch of floor where the room runs straight into the next one. Two doors into the same
/// neighbour are two ways out (a loop round which a chase can run); a niche that leads nowhere is
/// none. A room is the floor whose cell centres its rectangle covers, so rooms drawn over their
/// floor up to the walls (as the layout scripts and the editor's tile snap draw them) are counted
/// right.
namespace LevelRoomExits {

/// Fewer ways out than this and a chase into the room has one road back: it is a dead end.
inline constexpr int kFewestWaysOut = 2;

struct Room {
  const LevelObject* room = nullptr;
  int waysOut = 0;
  /// The start point, mission points, end points and spawn areas whose centre is in the room.
  std::vector<const LevelObject*> goals;
  /// The room's cells as the editor shows tiles: first and last column, first and last row from
  /// the top.
  int left = 0, right = 0, top = 0, bottom = 0;

  bool DeadEnd() const { return waysOut < kFewestWaysOut; }
};

/// Every Room object of the map, in file order, with its ways out.
std::vector<Room> Count(const LevelMap& map);

/// The line for a dead-end room: the file, the room's name and object, where it is, the goals it
/// holds, and how many ways out it has.
std::string DeadEndLine(const LevelMap& map, const Room& room);

}  // namespace LevelRoomExits
