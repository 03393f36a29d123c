#pragma once
#include "engine/core/Ref.h"
#include "game/actors/Enemy.h"

/// A boss that hunts like every monster.
class BossKrankAI : public Enemy {
 public:
};
