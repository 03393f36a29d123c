// The destination marker and the level layouts.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/gameplay/GameLayers.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace GameTemplates {

void RegisterLevels() {
  GameLayers::Register();
  Templates::Register(TemplateNames::kDestinationMarker, [] { return GameObject::Create("DestinationMarker"); });
}

}  // namespace GameTemplates
