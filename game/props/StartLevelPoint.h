#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/props/Usable.h"

namespace hush {
class ParticleSystem;
class SpriteRenderer;
class WaypointIndicator;
}  // namespace hush
class BossCaptainWoggle;
class GoalItem;
class KeyLevel;

/// The level's start point, where carried keys fill their slots and captains are gathered: the
/// player carrying a goal item hands it in on reach.
class StartLevelPoint : public Usable {
 public:
  StartLevelPoint();

  /// The key-goal look; shown in the key goal, hidden in the gathering goal.
  hush::Ref<hush::GameObject> target;
  /// The gathering-point look; shown only in the captain goal.
  hush::Ref<hush::GameObject> targetGatheringPointWoggle;
  /// Element 0 holds the key slots as its children.
  std::vector<hush::Ref<hush::GameObject>> listPartPar;
  /// The gathering gauge; drawn at sorting order -2, sized on each captain delivery.
  hush::Ref<hush::SpriteRenderer> fillWoggleSpriteRender;
  /// Plays on every delivery.
  hush::Ref<hush::ParticleSystem> collect;
  /// The goal-complete effect.
  hush::Ref<hush::GameObject> vfxWinStartPoint;
  /// The on-screen arrow to this point.
  hush::Ref<hush::WaypointIndicator> waypointArrow;
  /// Key slot per key id, built at set-up.
  std::map<int, hush::Ref<hush::GameObject>> _levelKeyId;
  /// Captains still to be delivered.
  int _woggleCount = 0;
  /// Set-up done.
  bool _init = false;

  /// Runs the set-up.
  void Start() override;
  /// Builds the slot map and tags the point, once.
  void Setup();
  /// Key mode (false) or gathering mode (true) with the number of captains to gather.
  void SetModePointWoggle(bool pointWogglemode, int woggleCount);
  /// Set-up if needed, then every key slot empty.
  void DeCollectAll();
  /// A carried goal item arrives: it fills its slot, or is gathered.
  void Collect(GoalItem& item);
  /// A carried key arrives.
  void CollectLevelKey(KeyLevel* keyLevel);
  /// A carried captain arrives.
  void CollectCaptainWoggle(BossCaptainWoggle* boss);

  /// Handing in, on reach, to a player carrying something.
  UseOffer Offer(const PropUser& user) const override;
  /// The carried goal item is handed in and its look leaves the carrier.
  void Use(PropUser& user) override;

  /// Takes the point's arrow from the screen layer with it.
  void OnDestroy() override;

 private:
  // Every goal is in: the effect, the camera on the point, and the win.
  void GoalComplete();
  hush::Routine RunWin();
};
