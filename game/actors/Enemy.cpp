#include "game/actors/Enemy.h"

// Bodies to follow with the monsters.

void Enemy::StartMove(hush::GameObject*) {}

void Enemy::SpawnDummy() {}

hush::Routine Enemy::CoroutineSpawnDummy() { co_return; }

void Enemy::Stop() {}

void Enemy::Update() {}
