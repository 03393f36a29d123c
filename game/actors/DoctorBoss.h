#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class DestinationSetter;
class PathAgent;
class Rigidbody2D;
}  // namespace hush
class CanvasBoss;
class CharacterAnimationController;

/// The patrolling doctor: a harmless walker on a fixed circuit that shows the mode's goal in a
/// speech bubble.
class DoctorBoss : public hush::Component {
 public:
  /// Its body.
  hush::Ref<CharacterAnimationController> skeDobbin;
  /// The agent's maximum speed.
  float moveSpeed = 0.0f;
  /// The patrol points, visited in order, cyclically.
  std::vector<hush::Ref<hush::GameObject>> listPoint;
  /// Moves the doctor.
  hush::Ref<hush::PathAgent> _aiPath;
  /// Points the agent at the current patrol point.
  hush::Ref<hush::DestinationSetter> _aiDestinationSetter;
  /// Its speech bubble.
  hush::Ref<CanvasBoss> canvasControl;
  /// Index of the current patrol point.
  int _index = 0;
  /// Seconds left before it gives up on the current point.
  float _timer = kGiveUpSeconds;

  /// Opens the bubble, sets up the agent and heads for the first point.
  void Start() override;
  /// Next point on arrival or when the current one takes too long.
  void Update() override;

  /// A point the doctor cannot reach (a shut door, a blocked corridor) is given up after this
  /// long, so the patrol never stalls.
  static constexpr float kGiveUpSeconds = 5.5f;
};
