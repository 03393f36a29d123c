#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/nav/GridPath.h"

namespace hush {

class GridGraph;

/// Which of the object's axes points where an agent walks.
enum class AgentOrientation {
  /// Top-down 2D: the local +Y axis is forward, turning about Z.
  YAxisForward,
  /// Side-view 2D: the local +X axis is forward, turning about Z.
  XAxisForward,
};

/// Walks its object along grid paths towards `destination`, moving the transform directly (a
/// body on the object follows, and its contacts fire). Searches again every `repathRate`
/// seconds and at once on SearchPath(). A destination that cannot be reached ends the path at
/// the reachable cell nearest to it: the agent then reaches the end of its path without
/// reaching its destination.
class PathAgent : public Component {
 public:
  /// Top speed in world units per second.
  float maxSpeed = 5.0f;
  /// Walk slower while turning towards a new direction.
  bool slowWhenNotFacingTarget = true;
  /// Which axis of the object is its forward.
  AgentOrientation orientation = AgentOrientation::YAxisForward;
  /// Turn the object to face where it walks (side-view bodies flip instead, so off by default).
  bool updateRotation = false;
  /// Turning speed in degrees per second, for facing and for the slow-down.
  float rotationSpeed = 360.0f;
  /// Seconds between automatic searches; 0 or less searches only on request.
  float repathRate = 0.5f;
  /// Whether automatic searches run.
  bool canSearch = true;
  /// Whether the agent moves along its path.
  bool canMove = true;
  /// Holds the agent where it is (its path is kept).
  bool isStopped = false;
  /// Within this distance the end of the path (and the destination) count as reached.
  float endReachedDistance = 0.2f;
  /// Where to go, world units; infinite until set.
  glm::vec3 destination{std::numeric_limits<float>::infinity()};
  /// The grid to walk on; the active grid when not set.
  Ref<GridGraph> graph;
  /// Raised just before every search, so a destination setter can refresh `destination`.
  Event<> onSearchPath;

  /// Searches a path to `destination` now.
  void SearchPath();
  /// Within endReachedDistance of the destination (in the plane).
  bool reachedDestination() const;
  /// At the end of the current path (within endReachedDistance of its last point). False while
  /// there is no path.
  bool reachedEndOfPath() const;
  /// Whether the agent has a path to follow.
  bool hasPath() const { return !path_.points.empty(); }
  /// The path being followed (world points), for drawing and tests.
  const GridPath& path() const { return path_; }
  /// Distance left along the path, in world units.
  float remainingDistance() const;
  /// Velocity of the last frame's move, world units per second (zero while standing).
  glm::vec3 velocity() const { return glm::vec3(velocity_, 0.0f); }
  /// Puts the agent at a point and forgets its path (it searches again at once).
  void Teleport(glm::vec3 position);

  /// Takes its place among the engine's agents, which spreads its searches.
  void Awake() override;
  /// Searches at its first update.
  void OnEnable() override;
  /// Forgets the path and stands.
  void OnDisable() override;
  /// Searches again when due, then walks.
  void Update() override;

 private:
  GridGraph* ResolveGraph() const;
  void Move(float seconds);
  glm::vec2 Forward() const;

  GridPath path_;
  size_t nextPoint_ = 0;  // index in path_.points of the point being walked to
  float repathTimer_ = 0.0f;
  float searchPhase_ = 0.0f;  // [0, 1): how far into its period the first automatic search waits
  bool firstSearch_ = true;
  glm::vec2 velocity_{0.0f};
  glm::vec2 facing_{0.0f, 1.0f};
};

}  // namespace hush
