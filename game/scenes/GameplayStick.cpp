// The analog stick of the level scenes. Stand-in until the stick lands.
#include "game/scenes/GameplayParts.h"

namespace GameplayParts {

TouchPad* BuildStick(hush::RectTransform*) { return nullptr; }

}  // namespace GameplayParts
