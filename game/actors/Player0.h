#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/actors/Character.h"

namespace hush {
class TweenAnimation;
}
class ICabinet;
class MissionInLevel;
class TouchPad;

/// The character the person playing steers with the stick: whatever usable prop it walks into
/// (doors, hiding places, missions, goal items, the start point) either works at once or goes on
/// the HUD's use button; it carries goal items home, hides, and is offered a revive when caught.
class Player0 : public Character {
 public:
  /// The stick that steers this player; taken from its level before the first frame.
  hush::Ref<TouchPad> joystick;
  /// Not one of the designer's fields: when set, a catch calls it instead of offering the revive
  /// (the tutorial puts the player back itself).
  std::function<void()> onCaught;

  /// The child that draws the ring under the player's feet (made by the player's template).
  static constexpr const char* kRingObjectName = "PlayerRing";

  Player0() { isMove = true; }

  /// Skin, footsteps, camera follow, stick.
  void Start() override;
  /// Moves by the stick.
  void Update() override;

  /// The base death, then onCaught, or the revive offer unless the level was won.
  void Die() override;
  /// Leaving a usable prop's use area hides the use button, where the prop says so.
  void OnTriggerExit2D(hush::Collider2D* other) override;

  /// Walking into a prop that bars the way, a shut door (direction: where the stick points),
  /// offers its button: the nearest ahead, the first in the level's order among equally near.
  void OfferShutDoorAhead(glm::vec2 direction);
  /// Back after the revive offer was taken; protected for 3 seconds.
  void Revive();
  /// Offers the mission's task on the use button, whoever else may be at it.
  void TryOpen(MissionInLevel* mission);
  /// Hides in the cabinet or pipe (or leaves it when already hidden or it is occupied).
  void HideInCabinet(ICabinet* cabinet);
  /// Leaves the hiding place.
  void ExitInCabinet();
  /// Shows or hides the ring under the player's feet (hidden while the player hides).
  void ShowRing(bool shown);
  /// Does nothing.
  void StartAnimEvent() {}

  bool IsPlayer() const override { return true; }
  /// Carries item home: the waypoints point to the start point.
  void PickUp(hush::Component& item) override;
  /// Empty-handed again: the waypoints point to the goal items.
  void Deliver() override;
  /// HideInCabinet.
  void HideIn(ICabinet& place) override { HideInCabinet(&place); }
  /// Works on mission, with the pick-up sound.
  void TakeUp(MissionInLevel& mission) override;

  /// World units per second at full stick deflection.
  static constexpr float kMoveSpeed = 5.6f;
  /// Seconds of protection after a revive.
  static constexpr float kReviveProtectionSeconds = 3.0f;
  /// Monsters this close to a revived player walk off (Enemy::BackOff), world units.
  static constexpr float kReviveClearDistance = 8.0f;
  /// No monster targets or catches the player in its first seconds in sight of a level (the game
  /// controller gives it): time to find oneself on the screen, read the clock and the goal and
  /// take the first steps before anything can end the run. The monsters start hunting at 5.5 s
  /// and walk up from 16 units away, so the first catch of a player who stood still comes soon
  /// after; a shorter grace let the nearest of them reach such a player inside the first 8 s.
  static constexpr float kStartGraceSeconds = 8.0f;

 protected:
  /// Puts prop's offer on the HUD's use button; a press uses the prop.
  void OfferButton(Usable& prop, UseOffer offer) override;
  /// Waits the protection time, then isDead is cleared.
  hush::Routine CanDieAfter3S();

 private:
  float doorLookSeconds_ = 0.0f;
};
