#pragma once
#include <string>

namespace hush {
class GameObject;
}
class LevelMap;

/// Turns a checked level map into a level layout: a root object with the LevelController and the
/// path-finding grid, the floor and walls (drawn, and walls as static colliders on the "Wall"
/// layer), the furniture (solid pieces on the "Furniture" layer), one Room per room area, the
/// parents the game controller spawns under, and every object of the points and props layers
/// placed as the template of its class.
namespace LevelBuilder {

/// Builds the layout at the origin (the map's bottom-left corner there), named name.
hush::GameObject* Build(const LevelMap& map, const std::string& name);

}  // namespace LevelBuilder
