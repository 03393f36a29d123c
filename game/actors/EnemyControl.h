#pragma once
#include "engine/core/Ref.h"
#include "game/actors/EnemyBase.h"

namespace hush {
class Rigidbody2D;
class TweenAnimation;
}  // namespace hush

/// A monster kind; designer data only.
class EnemyControl : public EnemyBase {
 public:
  hush::Ref<hush::Rigidbody2D> rb2D;
  hush::Ref<hush::Component> joystick;

  EnemyControl() { _right = true; }
};
