/*
 * Spawns monsters and dummy bosses at random points of the path grid and hands each a marker
 * object when it starts moving. It also finds the nearest character that can be targeted and stops
 * the registered monsters and characters. Awake publishes the component through the static
 * instance, and OnDestroy withdraws it.
 */
#include "game/gameplay/LevelControler.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/nav/GridGraph.h"
#include "game/actors/Character.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"

// Bodies to follow with the level work: spawning, queries and waypoints.

void LevelControler::Awake() { instance = this; }

// Clears the pointer only while it is still this one: a newer controller may have taken it over in
// its own Awake, and destroying the old one must not unset that.
void LevelControler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Player0* LevelControler::AddPlayer(const hush::Template&) { return nullptr; }

void LevelControler::AddAi(const hush::Template&, int) {}

namespace {

// Gives a null parent for an empty reference instead of dereferencing it.
hush::Transform* TransformOf(const hush::Ref<hush::GameObject>& object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

// The monster is registered and given its marker only if the template carries an Enemy; otherwise
// the object stays in the scene, placed but not started.
void LevelControler::AddMonster(const hush::Template& enemy) {
  hush::GameObject* go = hush::Instantiate(enemy, TransformOf(boss_point));
  if (!go) return;
  go->transform().SetPosition(RandomPoint());
  Enemy* monster = go->GetComponent<Enemy>();
  if (!monster) return;
  listMonster.push_back(monster);
  hush::GameObject* marker = hush::Instantiate(template_TargetCharAI, TransformOf(targetchar_point));
  monster->StartMove(marker);
}

// Works like AddMonster, but passes the parent on to the dummy and does not add it to listMonster
// here.
void LevelControler::AddDamyBoss(const hush::Template& dummyBoss, Enemy* parent) {
  hush::GameObject* go = hush::Instantiate(dummyBoss, TransformOf(boss_point));
  if (!go) return;
  go->transform().SetPosition(RandomPoint());
  DummyBoss* dummy = go->GetComponent<DummyBoss>();
  if (!dummy) return;
  hush::GameObject* marker = hush::Instantiate(template_TargetCharAI, TransformOf(targetchar_point));
  dummy->StartFloow(marker, parent);
}

void LevelControler::AddKeyLevel(const hush::Template&) {}

void LevelControler::AddWoggleLevel(const hush::Template&) {}

void LevelControler::SpawnWoggleLevel(const hush::Template&) {}

void LevelControler::MissionModeEnable() {}

// Tries a limited number of random nodes and stops at the first walkable one. If none turns up,
// the last pick is used all the same, so the result can lie on a blocked node. Without a grid or
// nodes it is the zero vector. kRandomPointPicks must be at least 1, or node would still be null
// at the end.
glm::vec3 LevelControler::RandomPoint() {
  hush::GridGraph* grid = grid_Path ? grid_Path.Get() : hush::GridGraph::Active();
  if (!grid || grid->nodes.empty()) return glm::vec3(0.0f);
  const int count = static_cast<int>(grid->nodes.size());
  const hush::GridNode* node = nullptr;
  for (int pick = 0; pick < kRandomPointPicks; ++pick) {
    node = &grid->nodes[hush::Random::Range(0, count)];
    if (node->walkable) break;
  }
  return grid->RandomPointOnNode(*node);
}

// Skips characters that are dead or hidden in a cabinet. With nobody left it returns null and
// distance holds the largest float; on a tie the earlier entry in the list is kept.
Character* LevelControler::GetCharcterCloseTo(glm::vec3 position, float& distance) {
  distance = std::numeric_limits<float>::max();
  Character* best = nullptr;
  for (const auto& ref : listCharacter) {
    Character* c = ref.Get();
    if (!c || c->isDead || c->isCabinetHide) continue;
    float d = glm::distance(c->transform().position(), position);
    if (d < distance) {
      distance = d;
      best = c;
    }
  }
  return best;
}

Character* LevelControler::GetRandomCharcter() { return nullptr; }

hush::Component* LevelControler::GetRandomKey() { return nullptr; }

void LevelControler::WaypointToStartPoint() {}

void LevelControler::WaypointToKeyLevel() {}

void LevelControler::WaypointToMissionLevel() {}

// Entries whose object is gone are passed over.
void LevelControler::StopAll() {
  for (const auto& monster : listMonster) {
    if (monster) monster->Stop();
  }
  for (const auto& character : listCharacter) {
    if (character) character->Stop();
  }
}
