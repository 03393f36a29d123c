#pragma once
#include "engine/core/Templates.h"

namespace hush {
class Component;
}
class LevelContext;

/// The rules of a level over what its registry holds: how each goal starts (its items spawned,
/// the HUD's total, the start point's part, the waypoint arrows), where the arrows point while an
/// item is carried and after, and the stop of every actor at the end. The game controller holds
/// them; they hear the level's objects through its context (goalCarried, goalDropped, runWon) and
/// ask it for the registry and the HUD, so an actor never calls them.
class LevelRules {
 public:
  /// The rules of the level whose context this is; owner runs their routines and outlives them
  /// (the game controller that holds both).
  LevelRules(LevelContext& context, hush::Component& owner);
  LevelRules(const LevelRules&) = delete;
  LevelRules& operator=(const LevelRules&) = delete;

  /// The BabyBird goal: six keys at random points, the start point in key mode.
  void StartBirds(const hush::Template& key);
  /// The CaptainWoggle goal: six captains at random points, the start point as gathering point.
  void StartCaptains(const hush::Template& captain);
  /// The Mission goal: the missions' waypoints show and the start point goes.
  void StartMissions();

  /// Points the waypoint arrows at the start point (an item is being carried).
  void PointAtStartPoint();
  /// Points the waypoint arrows at the keys and captains.
  void PointAtGoals();
  /// Shows every mission's marker and sets the HUD total to the number of missions.
  void PointAtMissions();
  /// Stops every registered monster, then every registered character.
  void StopAll();

 private:
  void PointArrows(bool toStartPoint);

  LevelContext& context_;
  hush::Component& owner_;
};
