#pragma once
// A small level for the characters' tests: an open walkable floor around the origin, the level
// and game controllers (the latter kept from running its own start), the HUD's use button, the
// stick on a screen layer, and the character templates.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/actors/TouchPad.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameLayers.h"
#include "game/actors/LevelController.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/TemplateNames.h"

struct ActorLevel {
  /// Half the side of the square walkable floor, in world units, centred on the origin.
  static constexpr float kFloorHalfSide = 8.0f;
  /// Screen centre of the 1920 x 1080 test screen.
  static constexpr glm::vec2 kScreenCentre{960.0f, 540.0f};

  explicit ActorLevel(ModeId mode = ModeId::BabyBird) {
    GameLayers::Register();
    hush::Templates::ClearRegistrations();
    GameTemplates::RegisterActors();

    auto* gcObject = hush::GameObject::Create("GameController");
    game = gcObject->AddComponent<GameController>();
    game->SetEnabled(false);  // the tests place everything themselves
    game->idGame = mode;
    hud = hush::GameObject::Create("Hud")->AddComponent<GamePlayMenu>();
    game->gamePlayMenu = hud;

    auto* levelObject = hush::GameObject::Create("Level");
    grid = levelObject->AddComponent<hush::GridGraph>();
    grid->width = grid->depth = static_cast<int>(2.0f * kFloorHalfSide / grid->nodeSize);
    level = levelObject->AddComponent<LevelController>();
    level->gridPath = grid;
    game->levelController = level;

    hush::Canvas* screen = hush::Canvas::Create({.name = "Screen"});
    pad = GameplayParts::BuildStick(screen->rectTransform());
    // The controller woke: it is the running level, which the level's objects, placed outside
    // it, ask for the layout and the stick.
    game->context.touchPad = pad;
  }

  Player0* SpawnPlayer(glm::vec3 at = glm::vec3(0.0f)) {
    hush::GameObject* go = hush::Instantiate(TemplateNames::kPlayer, at);
    Player0* p = go->GetComponent<Player0>();
    game->player = p;
    level->listCharacter.push_back(p);
    return p;
  }

  PlayerAI* SpawnCompanion(glm::vec3 at = glm::vec3(0.0f)) {
    hush::GameObject* go = hush::Instantiate(TemplateNames::kCompanion, at);
    PlayerAI* ai = go->GetComponent<PlayerAI>();
    level->listCharacter.push_back(ai);
    ai->StartMove(hush::GameObject::Create("Marker"));
    return ai;
  }

  /// Whether a point lies on the walkable floor.
  static bool OnFloor(glm::vec3 p) {
    return p.x >= -kFloorHalfSide && p.x <= kFloorHalfSide && p.y >= -kFloorHalfSide &&
           p.y <= kFloorHalfSide;
  }

  GameController* game = nullptr;
  GamePlayMenu* hud = nullptr;
  hush::GridGraph* grid = nullptr;
  LevelController* level = nullptr;
  TouchPad* pad = nullptr;
};
