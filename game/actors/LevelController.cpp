/*
 * Fills a level with its goal items and answers position and goal queries over what it holds.
 * Spawned keys and captains are placed through RandomPoint and put in lists, from which
 * GetRandomKey later draws according to the level's goal. The lists hold references that may have
 * gone empty, so readers test each entry before using it. Missing parents, grid or level lead to a
 * fallback value or null.
 */
#include "game/actors/LevelController.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/nav/GridGraph.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/core/LevelContext.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"

using hush::GameObject;
using hush::Ref;

namespace {

// Picks RandomPointAwayFrom makes: on the smallest layouts most of the floor is near the start,
// and a few dozen picks still find its far corners.
constexpr int kAwayPicks = 40;

}  // namespace

hush::Transform* LevelController::TransformOf(const Ref<GameObject>& object) {
  return object ? &object->transform() : nullptr;
}

LevelController* LevelController::Of(const hush::Component& component) {
  if (auto* layout = component.gameObject()->GetComponentInParent<LevelController>()) return layout;
  LevelContext* level = LevelContext::Of(component);
  return level ? level->Registry() : nullptr;
}

LevelController* LevelController::Running() {
  LevelContext* level = LevelContext::Running();
  return level ? level->Registry() : nullptr;
}

// Zeroing the local position puts the marker exactly on its parent, whatever offset the template
// carries.
GameObject* LevelController::NewMarker() {
  GameObject* marker = hush::Instantiate(templateTargetCharAI, TransformOf(targetCharPoint));
  if (marker) marker->transform().localPosition = glm::vec3(0.0f);
  return marker;
}

void LevelController::AddKeys(const hush::Template& keyLevelPref) {
  for (int i = 0; i < kGoalItemCount; ++i) {
    GameObject* go = hush::Instantiate(keyLevelPref, TransformOf(keyPoint));
    if (!go) break;
    KeyLevel* key = go->GetComponent<KeyLevel>();
    if (!key) continue;
    // Numbers run from 0 to 5; the number and the position are both set before UpdateKey runs.
    key->idIcon = i;
    listKey.push_back(key);
    go->transform().SetPosition(RandomPoint());
    key->UpdateKey();
  }
}

void LevelController::AddCaptains(const hush::Template& captainWoggle) {
  for (int i = 0; i < kGoalItemCount; ++i) {
    GameObject* go = hush::Instantiate(captainWoggle, TransformOf(keyPoint));
    if (!go) continue;
    if (BossCaptainWoggle* captain = go->GetComponent<BossCaptainWoggle>()) listBossCaptain.push_back(captain);
    go->transform().SetPosition(RandomPoint());
  }
}

glm::vec3 LevelController::RandomPoint() {
  hush::GridGraph* grid = gridPath ? gridPath.Get() : hush::GridGraph::Active();
  if (!grid || grid->nodes.empty()) return transform().position();
  // The grid has at least one node here, so the loop below runs and node is never null after it.
  const int count = static_cast<int>(grid->nodes.size());
  const hush::GridNode* node = nullptr;
  // Bounded, so a grid without a walkable cell costs a fixed number of picks, never a hang.
  for (int pick = 0; pick < kRandomPointPicks; ++pick) {
    // With half the cells walkable, a pick misses one time in two, so eight misses in a row
    // already happen only once in 256 tries.
    node = &grid->nodes[hush::Random::Range(0, count)];
    if (node->walkable) break;
  }
  return grid->RandomPointOnNode(*node);
}

glm::vec3 LevelController::RandomPointAwayFrom(glm::vec3 from, float minDistance) {
  glm::vec3 best = RandomPoint();
  float bestDistance = glm::distance(glm::vec2(best), glm::vec2(from));
  // The first pick was made above, so pick starts at 1 and the total stays within kAwayPicks. With
  // minDistance 16 and picks at 9, 7 and 17 units, best stays at 9, then becomes 17 and ends the
  // loop.
  for (int pick = 1; pick < kAwayPicks && bestDistance < minDistance; ++pick) {
    glm::vec3 p = RandomPoint();
    float d = glm::distance(glm::vec2(p), glm::vec2(from));
    if (d > bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

glm::vec3 LevelController::PlayerStart() const {
  return characterPoint ? characterPoint->transform().position() : transform().position();
}

hush::Component* LevelController::GetRandomKey() {
  LevelContext* level = LevelContext::Of(*this);
  // Without a level or a goal callback the choice falls through to the keys.
  ModeId goal = level && level->goal ? level->goal() : ModeId::BabyBird;
  if (goal == ModeId::Mission) {
    std::vector<MissionInLevel*> open;
    for (const Ref<MissionInLevel>& m : listMissionIngame) {
      // Completed and waiting missions are left out, so a companion is sent only to one it can
      // still take up.
      if (m && !m->completed && !m->waiting) open.push_back(m.Get());
    }
    if (open.empty()) return nullptr;
    return open[hush::Random::Range(0, static_cast<int>(open.size()))];
  }
  if (goal == ModeId::CaptainWoggle) return PickExisting(listBossCaptain);
  return PickExisting(listKey);
}
