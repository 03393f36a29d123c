#pragma once
#include "game/actors/Enemy.h"

/// A mode boss that re-targets three times less often than other monsters.
class BossQuillara : public Enemy {
 public:
  float _timerToFetch() const override { return 0.6f; }
};
