#include "engine/core/GameObject.h"
#include "game/gameplay/DesktopControls.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuBuilder.h"

namespace GameScenes {

// The main menu itself lives on the root's UI canvas and opens over this backdrop.
void BuildMenu() {
  MenuBuilder::BuildMenuBackdrop();
  // Back on the main menu: the top panel closes, or the game asks whether to leave.
  hush::GameObject::Create("DesktopControls")->AddComponent<DesktopControls>();
}

}  // namespace GameScenes
