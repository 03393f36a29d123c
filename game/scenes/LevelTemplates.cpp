// The destination marker and the level layouts: one template per shipped map, and the built-in
// fallback layout.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/gameplay/FallbackLevelMap.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/MapOverride.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace {

constexpr const char* kFallbackStem = "fallback";

// The fallback is read from the text built into the game; a fault in it is a build mistake that
// the test of the fallback catches, so here it only logs.
void PutFallback() {
  auto map = std::make_shared<LevelMap>();
  std::string error;
  if (LevelMap::Read(kFallbackLevelMap, "fallback (built in)", *map, error)) {
    LevelMapLibrary::Put(kFallbackStem, std::move(map));
  } else {
    Log::Error(error);
  }
}

void RegisterLayout(const std::string& stem, const std::string& templateName) {
  Templates::Register(templateName, [stem, templateName]() -> GameObject* {
    std::shared_ptr<const LevelMap> map = LevelMapLibrary::Get(stem);
    return map ? LevelBuilder::Build(*map, templateName) : nullptr;
  });
}

}  // namespace

namespace GameTemplates {

void RegisterLevels() {
  GameLayers::Register();
  Templates::Register(TemplateNames::kDestinationMarker, [] { return GameObject::Create("DestinationMarker"); });
  for (const std::string& stem : LevelMapNames::ShippedMaps()) RegisterLayout(stem, TemplateNames::LevelLayout(stem));
  // A map played from its file (--map) is in the library under its stem, shipped or not.
  if (MapOverride::Active()) {
    std::string name = MapOverride::TemplateName();
    RegisterLayout(name.substr(LevelMapNames::kTemplatePrefix.size()), name);
  }
  PutFallback();
  RegisterLayout(kFallbackStem, TemplateNames::kFallbackLevel);
}

}  // namespace GameTemplates
