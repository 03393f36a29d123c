#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/actors/EnemyBase.h"

namespace hush {
class Collider2D;
class DestinationSetter;
class PathAgent;
}  // namespace hush

/// The roaming, chasing monster: walks the grid, re-targets the nearest living visible character
/// on a short period, attacks within reach, and drops boss dummies in modes that use them.
class Enemy : public EnemyBase {
 public:
  std::vector<hush::Ref<hush::Component>> targetRun;
  std::vector<hush::Ref<hush::Component>> listTargetPursue;
  int currentRoomTarget = 0;
  /// Level data.
  hush::Ref<hush::Collider2D> boxCollision;
  /// Seconds between dummy drops; negative: never.
  int timeDropDummy = 0;
  /// Moves the monster on the walkable grid.
  hush::Ref<hush::PathAgent> aiPath;
  /// Makes the agent follow the destination marker.
  hush::Ref<hush::DestinationSetter> aiDestination;
  /// Seconds until the next re-target.
  float _timer = kFirstHuntSeconds;
  /// A character this close at a re-target is attacked, world units.
  float attackDistance = kAttackDistance;

  /// The re-target period in seconds.
  virtual float _timerToFetch() const { return 0.2f; }

  /// One-time set-up with this monster's destination marker.
  void StartMove(hush::GameObject* target);
  /// Starts CoroutineSpawnDummy.
  void SpawnDummy();
  /// After timeDropDummy seconds, asks the game controller for a dummy.
  hush::Routine CoroutineSpawnDummy();
  /// Freezes the monster for good.
  virtual void Stop();
  /// Re-targeting, attacking and the movement animation.
  void Update() override;
  /// Walks off to a point far from a place and hunts nobody for kBackOffSeconds (a player who
  /// was just revived there gets a head start).
  void BackOff(glm::vec3 from);

  /// Default attackDistance: bodies about one unit tall touch at one unit apart.
  static constexpr float kAttackDistance = 1.0f;
  /// A new monster walks to its first random point this long before it starts hunting, so a
  /// level never opens with a monster already on someone.
  static constexpr float kFirstHuntSeconds = 5.5f;
  /// How long a monster that backed off hunts nobody: with the revived player's protection it
  /// is time enough to walk out of sight.
  static constexpr float kBackOffSeconds = 4.0f;

 private:
  bool stopped_ = false;
};
