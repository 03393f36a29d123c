/*
 * Holds one boss hand's references and tuning values as public fields, and overrides no component
 * callbacks.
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
  hush::Ref<ColliderAttack> colliderAttack;
  // The default names an enumerator, so Direction.h is included, while the classes held through
  // Ref are only declared.
  Direction direction = Direction::Left;
  hush::Ref<hush::GameObject> warning;
  hush::Ref<AudioObjectController> audioController;
  float timeMin = 0.0f;
  float timeMax = 0.0f;
  float timeWarning = 0.0f;
  float distance = 0.0f;
};
