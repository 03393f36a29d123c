#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/TweenScaleFunctions.h"

namespace hush {
class Renderer;
}

/// Moves its object along a path of points, segment by segment, eased; a prop out of every
/// camera's sight freezes where it is.
class LocalPointsMove : public hush::Component {
 public:
  /// The path's points, relative to the object's start pose.
  std::vector<glm::vec3> points{{-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}};
  /// The path loops from the last point back to the first (else it goes back and forth).
  bool isClosed = false;
  /// Editing keeps that local component at 0.
  bool lockX = false, lockY = false, lockZ = true;
  /// Units per second.
  float speedMove = 0.0f;
  /// Turn the object towards the direction of travel.
  bool rotation = false;
  /// Turning rate factor per second.
  float rotationDamping = 0.0f;
  /// Easing of each segment.
  TweenScaleFunctions::TypeScaleFunctions typeScaleMovement = TweenScaleFunctions::TypeScaleFunctions::Linear;

  glm::vec3 _starPosition{0.0f};
  glm::quat _starRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _fromPosition{0.0f}, _toPosition{0.0f};
  glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int _indexMove = 0;
  float _timer = 0.0f;
  float _duration = 0.0f;
  TweenScaleFunctions::Function _tweenScaleFunctions = TweenScaleFunctions::Linear;
  hush::Ref<hush::Renderer> _renderer;

  /// Point i in world space (from the start pose once the game runs, the current pose before).
  glm::vec3 operator[](int i) const;
  /// Sets the raw local point i.
  void SetPoint(int i, glm::vec3 local);
  int numPoints() const { return static_cast<int>(points.size()); }

  void Start() override;
  void Update() override;

  /// Appends a point at a world position.
  void AddSegment(glm::vec3 position);
  /// Inserts a point at a world position before segmentIndex.
  void SplitSegment(glm::vec3 position, int segmentIndex);
  /// Removes a point while more than two remain.
  void DeleteSegment(int anchorIndex);
  /// Moves point i to a world position.
  void MovePoint(int i, glm::vec3 position);
  /// The point index of step i: round the loop, or back and forth along an open path.
  int LoopIndex(int i) const;
  /// Starts the next segment.
  void SwitchLine();

 private:
  glm::vec3 ToLocal(glm::vec3 world) const;
};
