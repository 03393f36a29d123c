#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/GoalItem.h"

namespace hush {
class Collider2D;
class WaypointIndicator;
}  // namespace hush
class AudioObjectController;
class CharacterAnimationController;

/// A captive captain, the goal item of the captain mode: idles in place until carried to the
/// start point. Its trigger collider is tagged "CaptainWoggle", and is its use area.
class BossCaptainWoggle : public GoalItem {
 public:
  BossCaptainWoggle();

  hush::Ref<CharacterAnimationController> captainAnimation;
  /// Base seconds between idle changes.
  float timeIdle = 0.0f;
  /// The on-screen arrow to this captain.
  hush::Ref<hush::WaypointIndicator> waypoint;
  /// Current idle variant 0 to 3.
  int _index = 0;
  /// Engine time of the next change.
  float _timer = 0.0f;

  /// Starts on a random idle variant.
  void Start() override;
  /// Moves on to the next idle variant when its time has come.
  void Update() override;

  /// The tube on the carrier's head, full while carried.
  void ShowCarried(CharacterAnimationController& body, bool carried) override;
  /// Where its carrier fell is where the monster that caught it stands: it goes back among the
  /// level's walkable points instead.
  bool LiesWhereCarrierFell() const override { return false; }

 private:
  void ShowIdle();
};
