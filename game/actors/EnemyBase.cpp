#include "game/actors/EnemyBase.h"

// Bodies to follow with the monsters.

void EnemyBase::SetMove(float, float) {}

void EnemyBase::StartAttack(Character*) {}

hush::Routine EnemyBase::StopAttack() { co_return; }
