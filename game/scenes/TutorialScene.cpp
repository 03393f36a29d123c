#include "engine/render/RenderTypes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"

using namespace hush;

namespace GameScenes {

void BuildTutorial() { SceneKit::Backdrop("Tutorial", "Learn to sneak, hide and rescue.", Color::FromHex(0x2e7a52)); }

}  // namespace GameScenes
