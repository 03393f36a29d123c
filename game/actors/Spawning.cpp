/*
 * Instantiates actors under the level's characterPoint or bossPoint, places them and ties them to
 * the level. Companions, monsters and dummy bosses each get a new marker from the level, passed to
 * them in their start call. When a template yields no object, or the object lacks the expected
 * component, nothing is registered or started for it.
 */
#include "game/actors/Spawning.h"

#include "engine/core/GameObject.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"
#include "game/actors/LevelController.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"

using hush::GameObject;

Player0* AddPlayer(LevelController& level, const hush::Template& player0) {
  GameObject* go = hush::Instantiate(player0, LevelController::TransformOf(level.characterPoint));
  if (!go) return nullptr;
  go->transform().localPosition = glm::vec3(0.0f);
  Player0* player = go->GetComponent<Player0>();
  if (player) level.listCharacter.push_back(player);
  return player;
}

void AddAi(LevelController& level, const hush::Template& aiPlayer, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* go =
        hush::Instantiate(aiPlayer, LevelController::TransformOf(level.characterPoint));
    // A failed instantiation ends the whole batch, while a missing PlayerAI skips just that one.
    if (!go) return;
    go->SetActive(true);
    GameObject* marker = level.NewMarker();
    PlayerAI* ai = go->GetComponent<PlayerAI>();
    if (!ai) continue;
    ai->StartMove(marker);
    level.listCharacter.push_back(ai);
  }
}

void AddMonster(LevelController& level, const hush::Template& enemy) {
  GameObject* go = hush::Instantiate(enemy, LevelController::TransformOf(level.bossPoint));
  if (!go) return;
  // Replaces the place inherited from bossPoint, which serves here just as the parent.
  go->transform().SetPosition(
      level.RandomPointAwayFrom(level.PlayerStart(), LevelController::kMonsterSpawnDistance));
  Enemy* monster = go->GetComponent<Enemy>();
  if (!monster) return;
  // Listed before StartMove, so the monster is already in listMonster when its start code runs.
  level.listMonster.push_back(monster);
  monster->StartMove(level.NewMarker());
}

void AddDummyBoss(LevelController& level, const hush::Template& dummyBoss, Enemy* parent) {
  GameObject* go = hush::Instantiate(dummyBoss, LevelController::TransformOf(level.bossPoint));
  if (!go) return;
  go->transform().SetPosition(level.RandomPoint());
  DummyBoss* dummy = go->GetComponent<DummyBoss>();
  if (!dummy) return;
  dummy->StartFollow(level.NewMarker(), parent);
}
