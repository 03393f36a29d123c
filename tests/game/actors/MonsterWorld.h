#pragma once
// A small level for the monster tests: an open grid, a level controller holding the victims,
// a disabled game controller (it only answers dummy requests), and the real templates.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/Character.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameLayers.h"
#include "game/actors/LevelController.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

/// A character that only records being caught.
class Victim : public Character {
 public:
  int deaths = 0;
  void Die() override {
    ++deaths;
    isDead = true;
  }
};

struct MonsterWorld {
  explicit MonsterWorld(float fps = 60.0f) : harness({.fixedDelta = 1.0f / fps}) {
    hush::Templates::ClearRegistrations();
    GameLayers::Register();
    GameTemplates::RegisterMonsters();
    // A 30 x 30 unit open floor centred on the origin.
    auto* gridObject = hush::GameObject::Create("Grid");
    grid = gridObject->AddComponent<hush::GridGraph>();
    grid->width = 60;
    grid->depth = 60;
    grid->nodeSize = 0.5f;
    grid->Scan();
    auto* levelObject = hush::GameObject::Create("Level");
    level = levelObject->AddComponent<LevelController>();
    level->gridPath = grid;
    level->bossPoint = hush::GameObject::Create("Bosses", &levelObject->transform());
    level->targetCharPoint = hush::GameObject::Create("Markers", &levelObject->transform());
    level->templateTargetCharAI = {"TestMarker"};
    hush::Templates::Register("TestMarker", [] { return hush::GameObject::Create("Marker"); });
    auto* controllerObject = hush::GameObject::Create("GameController");
    controller = controllerObject->AddComponent<GameController>();
    controller->SetEnabled(false);  // no start routine, no count-down: only SpawnDummy is used
    controller->levelController = level;
    controller->dummyBossEnemy = {TemplateNames::kDummyBoss};
  }

  /// A victim at a world position, registered with the level.
  Victim* AddVictim(glm::vec2 at, const char* name = "Victim") {
    auto* go = hush::GameObject::Create(name);
    go->transform().SetPosition(glm::vec3(at, 0.0f));
    auto* v = go->AddComponent<Victim>();
    level->listCharacter.push_back(v);
    return v;
  }

  /// A monster from a template at a position, started with its own marker; it hunts at once
  /// unless `hunting` is false, and stands still unless `walking` is true.
  Enemy* AddMonster(const char* templateName, glm::vec2 at, bool hunting = true, bool walking = false) {
    hush::GameObject* go = hush::Instantiate(templateName, &level->bossPoint->transform());
    go->transform().SetPosition(glm::vec3(at, 0.0f));
    auto* monster = go->GetComponent<Enemy>();
    monster->StartMove(hush::GameObject::Create("Marker", &level->targetCharPoint->transform()));
    monster->aiPath->canMove = walking;
    if (hunting) monster->_timer = -1.0f;
    return monster;
  }

  /// Dummies alive now (not counting ones going at the end of this frame).
  std::vector<DummyBoss*> Dummies() const {
    std::vector<DummyBoss*> out;
    for (DummyBoss* d : level->bossPoint->GetComponentsInChildren<DummyBoss>()) {
      if (!d->gameObject()->isDestroying()) out.push_back(d);
    }
    return out;
  }

  static glm::vec2 MarkerOf(const Enemy* m) { return m->aiDestination->target->transform().position2D(); }
  static std::string AnimationOf(const hush::Ref<hush::AnimatedSkeleton>& body) {
    return std::string(body->animationName());
  }

  hush::TestHarness harness;
  hush::GridGraph* grid = nullptr;
  LevelController* level = nullptr;
  GameController* controller = nullptr;
};
