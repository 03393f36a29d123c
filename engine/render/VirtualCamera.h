#pragma once
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

namespace hush {

/// A camera position that follows a transform. It draws nothing itself: the CameraBrain on the
/// real camera shows the live virtual camera, the active one with the highest priority (ties:
/// the most recently activated), and blends when the live one changes.
class VirtualCamera : public Component {
 public:
  VirtualCamera();
  ~VirtualCamera() override;

  /// Higher wins while active.
  int priority = 10;
  /// Half the view height in world units.
  float orthographicSize = 5.0f;
  /// Added to the followed position (world units).
  glm::vec2 followOffset{0.0f};
  /// Time constant of the follow smoothing in seconds; 0 follows rigidly.
  float followDampingSeconds = 0.1f;
  /// World rectangle the view stays inside while following (a level's map), so its edge never
  /// shows the empty outside; along a side where the view is larger than the rectangle the
  /// view is centred on it. None: the view goes wherever the target goes.
  std::optional<RectF> bounds;

  /// Makes the camera follow a transform (null: stay where it is).
  void SetFollow(Transform* target);
  /// The followed transform, or null.
  Transform* follow() const;
  /// The camera's current position (x, y; z is ignored by the 2D view).
  glm::vec2 statePosition() const { return statePosition_; }
  /// Jumps to the followed target at once (no smoothing this frame).
  void SnapToTarget();

  /// Starts on the followed target and counts as the most recently activated camera.
  void OnEnable() override;

  /// Advances the follow by dt seconds (called by the brain once per frame).
  void UpdateState(float dt);
  /// Activation stamp (larger = activated later).
  uint64_t activationStamp() const { return activationStamp_; }

 private:
  /// Where the view centre may go for a wanted centre (inside bounds).
  glm::vec2 Confined(glm::vec2 centre) const;
  Ref<GameObject> followObject_;
  glm::vec2 statePosition_{0.0f};
  bool snapped_ = false;
  uint64_t activationStamp_ = 0;
};

}  // namespace hush
