#include "game/actors/LevelController.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/nav/GridGraph.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/Character.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/core/LevelContext.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/GamePlayMenu.h"

using hush::GameObject;
using hush::Ref;

namespace {

// Picks RandomPointAwayFrom makes: on the smallest layouts most of the floor is near the start,
// and a few dozen picks still find its far corners.
constexpr int kAwayPicks = 40;

hush::Transform* TransformOf(const Ref<GameObject>& object) { return object ? &object->transform() : nullptr; }

void ShowWaypoint(const Ref<hush::WaypointIndicator>& waypoint, bool show) {
  if (waypoint) waypoint->gameObject()->SetActive(show);
}

template <class T>
T* PickExisting(const std::vector<Ref<T>>& list) {
  std::vector<T*> candidates;
  for (const Ref<T>& r : list) {
    if (T* t = r.Get()) candidates.push_back(t);
  }
  if (candidates.empty()) return nullptr;
  return candidates[hush::Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

LevelController* LevelController::Of(const hush::Component& component) {
  if (auto* layout = component.gameObject()->GetComponentInParent<LevelController>()) return layout;
  LevelContext* level = LevelContext::Of(component);
  return level ? level->Registry() : nullptr;
}

LevelController* LevelController::Running() {
  LevelContext* level = LevelContext::Running();
  return level ? level->Registry() : nullptr;
}

GamePlayMenu* LevelController::Hud() const {
  LevelContext* level = LevelContext::Of(*this);
  return level ? level->Hud() : nullptr;
}

GameObject* LevelController::NewMarker() {
  GameObject* marker = hush::Instantiate(templateTargetCharAI, TransformOf(targetCharPoint));
  if (marker) marker->transform().localPosition = glm::vec3(0.0f);
  return marker;
}

Player0* LevelController::AddPlayer(const hush::Template& player0) {
  GameObject* go = hush::Instantiate(player0, TransformOf(characterPoint));
  if (!go) return nullptr;
  go->transform().localPosition = glm::vec3(0.0f);
  Player0* player = go->GetComponent<Player0>();
  if (player) listCharacter.push_back(player);
  return player;
}

void LevelController::AddAi(const hush::Template& aiPlayer, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* go = hush::Instantiate(aiPlayer, TransformOf(characterPoint));
    if (!go) return;
    go->SetActive(true);
    GameObject* marker = NewMarker();
    PlayerAI* ai = go->GetComponent<PlayerAI>();
    if (!ai) continue;
    ai->StartMove(marker);
    listCharacter.push_back(ai);
  }
}

void LevelController::AddMonster(const hush::Template& enemy) {
  GameObject* go = hush::Instantiate(enemy, TransformOf(bossPoint));
  if (!go) return;
  go->transform().SetPosition(RandomPointAwayFrom(PlayerStart(), kMonsterSpawnDistance));
  Enemy* monster = go->GetComponent<Enemy>();
  if (!monster) return;
  listMonster.push_back(monster);
  monster->StartMove(NewMarker());
}

void LevelController::AddDummyBoss(const hush::Template& dummyBoss, Enemy* parent) {
  GameObject* go = hush::Instantiate(dummyBoss, TransformOf(bossPoint));
  if (!go) return;
  go->transform().SetPosition(RandomPoint());
  DummyBoss* dummy = go->GetComponent<DummyBoss>();
  if (!dummy) return;
  dummy->StartFollow(NewMarker(), parent);
}

void LevelController::AddKeyLevel(const hush::Template& keyLevelPref) {
  for (int i = 0; i < kGoalItemCount; ++i) {
    GameObject* go = hush::Instantiate(keyLevelPref, TransformOf(keyPoint));
    if (!go) break;
    KeyLevel* key = go->GetComponent<KeyLevel>();
    if (!key) continue;
    key->idIcon = i;
    listKey.push_back(key);
    go->transform().SetPosition(RandomPoint());
    key->UpdateKey();
  }
  if (GamePlayMenu* hud = Hud()) hud->UpdateComplete(kGoalItemCount);
  if (startPoint) {
    startPoint->SetModePointWoggle(false, 0);
    startPoint->DeCollectAll();
  }
  WaypointToKeyLevel();
}

BossCaptainWoggle* LevelController::NewCaptain(const hush::Template& captainWoggle) {
  GameObject* go = hush::Instantiate(captainWoggle, TransformOf(keyPoint));
  if (!go) return nullptr;
  BossCaptainWoggle* captain = go->GetComponent<BossCaptainWoggle>();
  if (captain) listBossCaptain.push_back(captain);
  go->transform().SetPosition(RandomPoint());
  return captain;
}

void LevelController::AddWoggleLevel(const hush::Template& captainWoggle) {
  for (int i = 0; i < kGoalItemCount; ++i) NewCaptain(captainWoggle);
  if (GamePlayMenu* hud = Hud()) hud->UpdateComplete(kGoalItemCount);
  if (startPoint) startPoint->SetModePointWoggle(true, kGoalItemCount);
  WaypointToKeyLevel();
  StartRoutine(ShowEmptyTubes());
}

hush::Routine LevelController::ShowEmptyTubes() {
  // The characters' bodies are set up in their first frames; the tube goes on after that.
  co_await hush::NextFrame{};
  co_await hush::NextFrame{};
  for (const Ref<Character>& c : listCharacter) {
    if (c && c->animationControl) c->animationControl->HasTubeCheck(false);
  }
}

void LevelController::SpawnWoggleLevel(const hush::Template& captainWoggle) { NewCaptain(captainWoggle); }

void LevelController::MissionModeEnable() {
  WaypointToMissionLevel();
  if (startPoint) startPoint->gameObject()->SetActive(false);
}

glm::vec3 LevelController::RandomPoint() {
  hush::GridGraph* grid = gridPath ? gridPath.Get() : hush::GridGraph::Active();
  if (!grid || grid->nodes.empty()) return transform().position();
  const int count = static_cast<int>(grid->nodes.size());
  const hush::GridNode* node = nullptr;
  // Bounded, so a grid without a walkable cell costs a fixed number of picks, never a hang.
  for (int pick = 0; pick < kRandomPointPicks; ++pick) {
    node = &grid->nodes[hush::Random::Range(0, count)];
    if (node->walkable) break;
  }
  return grid->RandomPointOnNode(*node);
}

glm::vec3 LevelController::RandomPointAwayFrom(glm::vec3 from, float minDistance) {
  glm::vec3 best = RandomPoint();
  float bestDistance = glm::distance(glm::vec2(best), glm::vec2(from));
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

Character* LevelController::GetCharacterCloseTo(glm::vec3 position, float& distance) {
  distance = std::numeric_limits<float>::max();
  Character* best = nullptr;
  for (const Ref<Character>& ref : listCharacter) {
    Character* c = ref.Get();
    if (!c || !c->Catchable()) continue;
    float d = glm::distance(c->transform().position(), position);
    if (d < distance) {  // strictly nearer: on a tie the earlier character stays
      distance = d;
      best = c;
    }
  }
  return best;
}

Character* LevelController::GetRandomCharacter() { return PickExisting(listCharacter); }

hush::Component* LevelController::GetRandomKey() {
  LevelContext* level = LevelContext::Of(*this);
  ModeId goal = level && level->goal ? level->goal() : ModeId::BabyBird;
  if (goal == ModeId::Mission) {
    std::vector<MissionInLevel*> open;
    for (const Ref<MissionInLevel>& m : listMissionIngame) {
      if (m && !m->completed && !m->waiting) open.push_back(m.Get());
    }
    if (open.empty()) return nullptr;
    return open[hush::Random::Range(0, static_cast<int>(open.size()))];
  }
  if (goal == ModeId::CaptainWoggle) return PickExisting(listBossCaptain);
  return PickExisting(listKey);
}

void LevelController::SetGoalWaypoints(bool toStartPoint) {
  if (startPoint) ShowWaypoint(startPoint->waypointArrow, toStartPoint);
  for (const Ref<KeyLevel>& key : listKey) {
    if (key) ShowWaypoint(key->waypoint, !toStartPoint);
  }
  for (const Ref<BossCaptainWoggle>& captain : listBossCaptain) {
    if (captain) ShowWaypoint(captain->waypoint, !toStartPoint);
  }
}

void LevelController::WaypointToStartPoint() { SetGoalWaypoints(true); }

void LevelController::WaypointToKeyLevel() { SetGoalWaypoints(false); }

void LevelController::WaypointToMissionLevel() {
  if (GamePlayMenu* hud = Hud()) hud->UpdateComplete(static_cast<int>(listMissionIngame.size()));
  for (const Ref<MissionInLevel>& m : listMissionIngame) {
    if (!m) continue;
    if (m->waypoint) m->waypoint->SetActive(true);
    // The station's pad shows with the marker: outside the mission goal it stays hidden.
    if (m->missionSprite) m->missionSprite->gameObject()->SetActive(true);
    if (auto* tween = m->gameObject()->GetComponentInChildren<hush::TweenAnimation>()) tween->Play();
  }
}

void LevelController::StopAll() {
  for (const Ref<Enemy>& monster : listMonster) {
    if (monster) monster->Stop();
  }
  for (const Ref<Character>& character : listCharacter) {
    if (character) character->Stop();
  }
}
