#pragma once
#include <cstdint>

/// The physics layers of the level scenes, by index. Register() names them so that code and
/// tests can also find them by name ("Dummy" is the one other parts look up by name).
namespace GameLayers {

inline constexpr int kDefault = 0;
/// Walls and the solid edge of the level: block movement and path-finding cells.
inline constexpr int kWall = 8;
/// Solid furniture (cabinets, pipes, machines): blocks movement and path-finding cells.
inline constexpr int kFurniture = 9;
/// Sliding doors: block movement and path-finding cells while shut (their collider is off from
/// the start of an opening to the end of the next closing, and the door tells the grid).
inline constexpr int kDoor = 10;
/// The player and the companions.
inline constexpr int kCharacter = 11;
/// Monsters and bosses.
inline constexpr int kMonster = 12;
/// Boss dummies; characters recognise them by this layer.
inline constexpr int kDummy = 13;
/// Trigger areas of items, goals and props (keys, captains, missions, hiding places, doors).
inline constexpr int kItem = 14;
/// Decoration that nothing touches.
inline constexpr int kDecoration = 15;

/// Layers whose solid colliders make a path-finding cell unwalkable.
inline constexpr uint32_t kGridObstacleMask = (1u << kWall) | (1u << kFurniture) | (1u << kDoor);

/// Names the layers ("Wall", "Furniture", "Door", "Character", "Monster", "Dummy", "Item",
/// "Decoration").
void Register();

}  // namespace GameLayers
