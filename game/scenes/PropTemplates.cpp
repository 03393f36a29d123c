// The door, cabinet, pipe and machine templates. Stand-ins until the props land: an object with
// the component attached.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameTags.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/Holepipe.h"
#include "game/props/Machine.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace GameTemplates {

void RegisterProps() {
  Templates::Register(TemplateNames::kDoor, [] {
    auto* go = GameObject::Create("Door");
    go->layer = GameLayers::kDoor;
    go->AddComponent<Door>();
    return go;
  });
  Templates::Register(TemplateNames::kCabinet, [] {
    auto* go = GameObject::Create("Cabinet");
    go->tag = GameTags::kCabinet;
    go->layer = GameLayers::kItem;
    go->AddComponent<Cabinet>();
    return go;
  });
  Templates::Register(TemplateNames::kHolepipe, [] {
    auto* go = GameObject::Create("Holepipe");
    go->tag = GameTags::kHolepipe;
    go->layer = GameLayers::kItem;
    go->AddComponent<Holepipe>();
    return go;
  });
  Templates::Register(TemplateNames::kMachine, [] {
    auto* go = GameObject::Create("Machine");
    go->layer = GameLayers::kFurniture;
    go->AddComponent<Machine>();
    return go;
  });
}

}  // namespace GameTemplates
