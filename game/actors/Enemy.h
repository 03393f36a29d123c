#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/actors/EnemyBase.h"

class Character;
namespace hush {
class Collider2D;
class DestinationSetter;
class PathAgent;
}  // namespace hush

/// The roaming, chasing monster: walks the grid, re-targets the nearest living visible character
/// on a short period, attacks within reach, and drops boss dummies in modes that use them.
class Enemy : public EnemyBase {
 public:
  int currentRoomTarget = 0;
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
  /// Not one of the designer's fields: the mark over the monster while it hunts someone, and the
  /// screen-edge pointer to it while it hunts near the player out of sight (both optional).
  hush::Ref<hush::GameObject> huntMark;
  hush::Ref<hush::GameObject> huntArrow;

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
  /// Shows that the monster hunts this character (null: nobody): the mark, the pointer, and the
  /// spot sound when it has just picked someone new.
  void ShowHunt(Character* hunted);
  /// The character it hunts now, or null while it roams.
  Character* hunted() const;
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
  /// The pointer shows for a hunter this near the player, world units: about a screen's width,
  /// so it points at the monsters that can reach the player in a few seconds.
  static constexpr float kPointerUnits = 14.0f;
  /// At most one spot sound in this many seconds from a monster that switches from one target to
  /// the next.
  static constexpr float kSpotRepeatSeconds = 2.5f;
  /// The sound key of a monster that has picked someone to hunt.
  static constexpr const char* kSpotSound = "MonsterSpot";

 private:
  bool stopped_ = false;
  hush::Ref<Character> hunted_;
  float spottedAt_ = -1000.0f;
  bool huntsPlayer_ = false;
};
