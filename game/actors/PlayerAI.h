#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/actors/Character.h"

namespace hush {
class DestinationSetter;
class PathAgent;
class TweenAnimation;
}  // namespace hush

/// A rescue companion: wanders the level on the path-finding grid and from time to time fetches
/// a key or a captain to the start point, or works on a mission.
class PlayerAI : public Character {
 public:
  /// The agent's maximum speed, world units per second.
  float moveSpeed = 6.0f;
  /// Moves the companion.
  hush::Ref<hush::PathAgent> aiPath;
  /// Makes the agent follow the destination marker.
  hush::Ref<hush::DestinationSetter> aiDestination;
  /// Chance, at each wander decision, to go for a goal instead.
  float _randomTolockForKey = 0.45f;
  /// Seconds left in the current wander leg.
  float _timer = 5.5f;
  /// A goal errand is running; wandering is suspended.
  bool _onWork = false;

  PlayerAI() { isMove = true; }

  /// The base StartMove and the agent running.
  void StartMove() override;
  /// The base StopMove and the agent halted.
  void StopMove() override;
  /// The base Stop and the agent halted and disabled.
  void Stop() override;
  /// One-time set-up with this companion's destination marker (skin, agent, first errand).
  void StartMove(hush::GameObject* target);
  /// The goal errand: fetch a key or captain to the start point, or work on a mission.
  hush::Routine GetTarget(hush::Component* target);
  /// Does nothing.
  void StartAnimEvent() {}
  /// Wandering and the movement animation.
  void Update() override;

 private:
  // Moves this companion's destination marker.
  void MoveMarker(glm::vec3 position);
  void MoveMarkerToRandomPoint();
  // Starts GetTarget with a random goal of the level.
  void StartErrand();
  // Sends the agent to a point and waits until it is at the end of its path.
  hush::Routine WalkTo(glm::vec3 position);
  // Steps of the errand once the companion has reached its goal.
  hush::Routine Fetch(hush::Ref<hush::Component> goal);

  hush::Ref<hush::GameObject> marker_;
};
