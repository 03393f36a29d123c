// The key, start point, mission point and end point templates. Stand-ins until the level goals
// land: an object with the component attached.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/gameplay/EndLevelPoint.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameTags.h"
#include "game/gameplay/KeyLevel.h"
#include "game/gameplay/MissionInLevel.h"
#include "game/gameplay/StartLevelPoint.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace GameTemplates {

void RegisterGoals() {
  Templates::Register(TemplateNames::kKeyLevel, [] {
    auto* go = GameObject::Create("KeyLevel");
    go->tag = GameTags::kItemPullDrag;
    go->layer = GameLayers::kItem;
    go->AddComponent<KeyLevel>();
    return go;
  });
  Templates::Register(TemplateNames::kStartPoint, [] {
    auto* go = GameObject::Create("StartPoint");
    go->layer = GameLayers::kItem;
    go->AddComponent<StartLevelPoint>();  // tags its own object at set-up
    return go;
  });
  Templates::Register(TemplateNames::kMissionPoint, [] {
    auto* go = GameObject::Create("MissionPoint");
    go->tag = GameTags::kMission;
    go->layer = GameLayers::kItem;
    go->AddComponent<MissionInLevel>();
    return go;
  });
  Templates::Register(TemplateNames::kEndPoint, [] {
    auto* go = GameObject::Create("EndPoint");
    go->AddComponent<EndLevelPoint>();
    return go;
  });
}

}  // namespace GameTemplates
