#include "game/gameplay/LevelControler.h"

#include <limits>

// Bodies to follow with the level work: spawning, queries and waypoints.

void LevelControler::Awake() { instance = this; }

void LevelControler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Player0* LevelControler::AddPlayer(const hush::Template&) { return nullptr; }

void LevelControler::AddAi(const hush::Template&, int) {}

void LevelControler::AddMonster(const hush::Template&) {}

void LevelControler::AddDamyBoss(const hush::Template&, Enemy*) {}

void LevelControler::AddKeyLevel(const hush::Template&) {}

void LevelControler::AddWoggleLevel(const hush::Template&) {}

void LevelControler::SpawnWoggleLevel(const hush::Template&) {}

void LevelControler::MissionModeEnable() {}

glm::vec3 LevelControler::RandomPoint() { return glm::vec3(0.0f); }

Character* LevelControler::GetCharcterCloseTo(glm::vec3, float& distance) {
  distance = std::numeric_limits<float>::max();
  return nullptr;
}

Character* LevelControler::GetRandomCharcter() { return nullptr; }

hush::Component* LevelControler::GetRandomKey() { return nullptr; }

void LevelControler::WaypointToStartPoint() {}

void LevelControler::WaypointToKeyLevel() {}

void LevelControler::WaypointToMissionLevel() {}

void LevelControler::StopAll() {}
