// The in-level HUD of the level scenes. Stand-in until the HUD lands: no HUD, so the game
// controller and the goals skip their HUD calls.
#include "game/scenes/GameplayParts.h"

namespace GameplayParts {

GamePlayMenu* BuildHud(hush::RectTransform*) { return nullptr; }

}  // namespace GameplayParts
