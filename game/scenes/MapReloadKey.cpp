#include "game/scenes/MapReloadKey.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameStage.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/MapOverride.h"
#include "game/scenes/GameScenes.h"

namespace {

void ReloadOnKey() {
  if (!hush::Input::GetKeyDown(hush::Key::F5)) return;
  std::vector<std::string> problems;
  if (!MapOverride::Reload(problems)) {
    for (const std::string& p : problems) hush::Log::Error(p);
    hush::Log::Warning("F5: the map was not read again; the level plays on as it was");
    return;
  }
  hush::Log::Info("F5: the map was read again; the level starts over on it");
  if (hush::SceneManager::ActiveSceneIndex() != GameScenes::kGameplay) return;
  if (GameManager* game = Root::GameManager()) game->ResetGame();
}

}  // namespace

namespace MapReloadKey {

void Install() {
  // A system rather than an object of the scene: the key is a tool's, not part of the world
  // (a map played from its file builds the same world as the shipped layout).
  if (MapOverride::Active()) hush::Engine::Get().AddSystem(hush::FrameStage::Input, ReloadOnKey);
}

}  // namespace MapReloadKey
