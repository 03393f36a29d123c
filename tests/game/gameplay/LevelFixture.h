#pragma once
// A small level for the game and level controller tests: an open grid of walkable cells, the
// parents the controllers spawn under, and stand-in templates for everything that is spawned.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/GamePlayMenu.h"

namespace LevelFixture {

inline constexpr const char* kLevel = "T/Level";
inline constexpr const char* kPlayer = "T/Player";
inline constexpr const char* kCompanion = "T/Companion";
inline constexpr const char* kKey = "T/Key";
inline constexpr const char* kCaptain = "T/Captain";
inline constexpr const char* kBoss = "T/Boss";
inline constexpr const char* kMarker = "T/Marker";
/// A companion that counts the stops it is given (the end of a level stops every actor).
class CountingCompanion : public PlayerAI {
 public:
  int stops = 0;
  void Stop() override { ++stops; }
};

/// Cells each way of the test level's grid (half a unit each).
inline constexpr int kGridCells = 8;

template <class T>
void RegisterWith(const char* name) {
  hush::Templates::Register(name, [name] {
    auto* go = hush::GameObject::Create(name);
    go->AddComponent<T>();
    return go;
  });
}

/// A layout: LevelController and an 8 x 8 grid (4 x 4 units from the origin), scanned over an
/// empty world so every cell is walkable, the four spawn parents and a start point.
inline hush::GameObject* BuildLevel() {
  auto* root = hush::GameObject::Create(kLevel);
  auto* level = root->AddComponent<LevelController>();
  auto* grid = root->AddComponent<hush::GridGraph>();
  grid->width = grid->depth = kGridCells;
  grid->nodeSize = 0.5f;
  grid->center = glm::vec2(kGridCells * 0.25f);
  grid->Scan();
  level->gridPath = grid;
  level->templateTargetCharAI = {kMarker};
  auto child = [root](const char* name) { return hush::GameObject::Create(name, &root->transform()); };
  level->keyPoint = child("KeyPoint");
  level->characterPoint = child("CharacterPoint");
  level->targetCharPoint = child("TargetCharPoint");
  level->bossPoint = child("BossPoint");
  level->startPoint = child("StartPoint")->AddComponent<StartLevelPoint>();
  return root;
}

/// Registers the layout and the stand-ins under the names above.
inline void RegisterTemplates() {
  hush::Templates::Register(kLevel, BuildLevel);
  RegisterWith<Player0>(kPlayer);
  RegisterWith<PlayerAI>(kCompanion);
  RegisterWith<KeyLevel>(kKey);
  RegisterWith<BossCaptainWoggle>(kCaptain);
  RegisterWith<BossTweezleBird>(kBoss);
  hush::Templates::Register(kMarker, [] { return hush::GameObject::Create("Marker"); });
}

/// A game controller set up with the stand-ins and a HUD without widgets (it still counts).
inline GameController* MakeController() {
  auto* go = hush::GameObject::Create("GameController");
  go->SetActive(false);  // fields first, then the start routine
  auto* gc = go->AddComponent<GameController>();
  gc->gamePlayMenu = hush::GameObject::Create("Hud")->AddComponent<GamePlayMenu>();
  gc->levelControllerPref = {kLevel};
  gc->playerPref = {kPlayer};
  gc->aiPref = {kCompanion};
  gc->keyLevel = {kKey};
  gc->captainWoggle = {kCaptain};
  gc->bossTweezleBird = gc->bossGrundleWexley = gc->bossQuillara = {kBoss};
  return gc;
}

}  // namespace LevelFixture
