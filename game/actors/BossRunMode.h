#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/BossType.h"

class AudioObjectController;
class Character;
class CharacterAnimationController;

/// A boss of the run modes; designer data only.
class BossRunMode : public hush::Component {
 public:
  BossType bossType = BossType::None;
  hush::Ref<CharacterAnimationController> animationControl;
  hush::Ref<AudioObjectController> audioControl;
};
