#include "game/actors/DummyBoss.h"

#include "game/actors/Enemy.h"

// Bodies to follow with the bosses.

void DummyBoss::StartFloow(hush::GameObject*, Enemy* parent) { _parent = parent; }

void DummyBoss::Explode() {}

hush::Routine DummyBoss::StartAttack(Character*) { co_return; }

void DummyBoss::SetMove(float, float) {}

void DummyBoss::Update() {}
