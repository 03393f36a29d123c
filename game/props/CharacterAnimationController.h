#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class AnimatedSkeleton;
}

/// The one component through which characters, keys, the doctor and the captain drive their
/// skeletal bodies: movement animation by speed, facing, one-shot stun and death, and the
/// composed skins that show what a character carries.
class CharacterAnimationController : public hush::Component {
 public:
  /// The body this controller drives.
  hush::Ref<hush::AnimatedSkeleton> skeleton;
  /// The body currently faces right.
  bool _right = true;
  /// The character carries a bird (selects the "_bird" animation set).
  bool _key = false;
  /// The last speed passed to SetMove.
  float _speed = 0.0f;
  /// The last horizontal velocity passed to SetMove.
  float _xSpeed = 0.0f;

  /// Chooses and loops the movement animation ("idle", "walk", "run") and turns the body.
  void SetMove(float speed, float xSpeed);
  /// Sets the current animation by name, loop flag unchanged.
  void SetAnimation(const std::string& animationName);
  /// Sets the skeleton's skin by name.
  void UpdateSkin(const std::string& skin);
  /// Starts or stops showing a carried bird.
  void HasKey(bool key, int icon);
  /// The empty tube (HasTubeCheck with false).
  void HasTube();
  /// The tube, with the captain inside when check is true.
  void HasTubeCheck(bool check);
  /// Blood effect and the one-shot "die_grundle".
  void Die();
  /// The one-shot "stun".
  void Stun();

 private:
  // "character-base": the body's initial skin with the carried item's skin on top.
  void ComposeSkin(const std::string& carried);
};
