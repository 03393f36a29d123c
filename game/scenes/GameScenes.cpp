/*
 * Registers the templates first, then the four scenes by build index, each with a builder that
 * logs a line before it builds.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameTemplates.h"

using namespace hush;

namespace GameScenes {

void RegisterAll() {
  GameTemplates::RegisterAll();
  auto withLine = [](const char* name, void (*build)()) {
    // Copies both pointers because the lambda outlives this call; the names are string literals,
    // so they stay valid.
    return [name, build] {
      Log::Info(std::string(name) + " scene active");
      build();
    };
  };
  SceneManager::Register(kStart, "Start", withLine("Start", BuildStart));
  SceneManager::Register(kMenu, "Menu", withLine("Menu", BuildMenu));
  SceneManager::Register(kGameplay, "Gameplay", withLine("Gameplay", BuildGameplay));
  SceneManager::Register(kTutorial, "Tutorial", withLine("Tutorial", BuildTutorial));
}

}  // namespace GameScenes
