/*
 * Holds the settings of one boss hand as plain public fields, with the direction starting at left
 * and the distance at zero.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/Direction.h"

class AudioObjectController;
class CharacterAnimationController;
class ColliderAttack;

/// A boss hand; designer data only.
class BossHandGrundle : public hush::Component {
 public:
  hush::Ref<CharacterAnimationController> animationControl;
  Direction direction = Direction::Left;
  hush::Ref<AudioObjectController> audioController;
  float distance = 0.0f;
};
