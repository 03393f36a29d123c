#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class Collider2D;
class WaypointIndicator;
}  // namespace hush
class AudioObjectController;
class CharacterAnimationController;

/// A captive captain, the goal item of the captain mode: idles in place until carried to the
/// start point. Its trigger collider is tagged "CaptainWoggle".
class BossCaptainWoggle : public hush::Component {
 public:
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

 private:
  void ShowIdle();
};
