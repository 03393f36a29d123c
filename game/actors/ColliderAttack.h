#pragma once
#include "engine/core/Component.h"
#include "game/actors/BossType.h"

/// Designer data on a boss's attack collider; no behaviour.
class ColliderAttack : public hush::Component {
 public:
  BossType bossType = BossType::None;
};
