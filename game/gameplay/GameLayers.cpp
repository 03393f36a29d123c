/*
 * Gives layer indices 8 to 15 their text names in LayerMask. kDefault gets none here, and finding
 * a layer by name depends on Register having run first.
 */
#include "game/gameplay/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace GameLayers {

void Register() {
  using hush::LayerMask;
  LayerMask::SetLayerName(kWall, "Wall");
  LayerMask::SetLayerName(kFurniture, "Furniture");
  LayerMask::SetLayerName(kDoor, "Door");
  LayerMask::SetLayerName(kCharacter, "Character");
  LayerMask::SetLayerName(kMonster, "Monster");
  LayerMask::SetLayerName(kDummy, "Dummy");
  LayerMask::SetLayerName(kItem, "Item");
  LayerMask::SetLayerName(kDecoration, "Decoration");
}

}  // namespace GameLayers
