// The player and companion templates. Stand-ins until the characters land: an object with the
// component attached.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameTags.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace GameTemplates {

void RegisterActors() {
  Templates::Register(TemplateNames::kPlayer, [] {
    auto* go = GameObject::Create("Player");
    go->tag = GameTags::kPlayer;
    go->layer = GameLayers::kCharacter;
    go->AddComponent<Player0>();
    return go;
  });
  Templates::Register(TemplateNames::kCompanion, [] {
    auto* go = GameObject::Create("Companion");
    go->layer = GameLayers::kCharacter;
    go->AddComponent<PlayerAI>();
    return go;
  });
}

}  // namespace GameTemplates
