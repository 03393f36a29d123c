#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/Stunner.h"

namespace hush {
class AnimatedSkeleton;
class Collider2D;
class DestinationSetter;
class PathAgent;
}  // namespace hush
class AudioObjectController;
class Character;
class Enemy;

/// A boss dummy: a small chaser a monster drops; it explodes on touching a character and stuns
/// it. Its object sits on the "Dummy" layer.
class DummyBoss : public hush::Component, public Stunner {
 public:
  /// The dummy's body; animations "idle", "run", "attack".
  hush::Ref<hush::AnimatedSkeleton> skeletonAnimation;
  /// The speaker every walker gets (the dummy plays nothing on it).
  hush::Ref<AudioObjectController> audioControl;
  /// Victim of StartAttack.
  hush::Ref<Character> characterCaught;
  /// StartAttack is running.
  bool isAttack = false;
  /// The agent's maximum speed.
  float currentSpeed = 0.0f;
  /// Moves the dummy.
  hush::Ref<hush::PathAgent> aiPath;
  /// Follows the dummy's marker.
  hush::Ref<hush::DestinationSetter> aiDestination;
  /// The monster that dropped this dummy.
  hush::Ref<Enemy> _parent;
  /// Faces right.
  bool _right = true;
  /// Seconds to the next re-target.
  float _timer = kDecideSeconds;

  /// One-time set-up with its marker and the monster it follows.
  void StartFollow(hush::GameObject* target, Enemy* parent);
  /// Effect, removal, and a replacement requested from the parent.
  void Explode() override;
  /// A catch like the monsters'.
  hush::Routine StartAttack(Character* character);
  /// "run" or "idle" and facing.
  void SetMove(float speed, float xSpeed);
  /// Re-targeting and the movement animation.
  void Update() override;

  /// Within this distance of its parent the dummy chases characters; further away it returns.
  static constexpr float kLeashDistance = 3.0f;
  /// A dummy re-decides where to go this often: a slow, dim chaser that a moving character
  /// outruns, dangerous mostly to someone standing still.
  static constexpr float kDecideSeconds = 5.5f;
};
