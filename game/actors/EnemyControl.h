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
  hush::Ref<hush::TweenAnimation> warningAttack;
  hush::Ref<hush::GameObject> ikAttack;
  /// The body's own light; the engine draws no 2D lights, so this only names the object.
  hush::Ref<hush::GameObject> lightBodyNormal;
  hush::Ref<hush::Component> joystick;

  EnemyControl() { _right = true; }
};
