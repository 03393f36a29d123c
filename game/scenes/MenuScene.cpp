#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuBuilder.h"

namespace GameScenes {

// The main menu itself lives on the root's UI canvas and opens over this backdrop.
void BuildMenu() { MenuBuilder::BuildMenuBackdrop(); }

}  // namespace GameScenes
