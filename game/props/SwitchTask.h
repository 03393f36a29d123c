#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/ui/TaskReset.h"

/// A task device's finished look: its object animates its local position, scale and/or
/// rotation to the end values when the task completes and back to its own start values on
/// reset.
class SwitchTask : public hush::Component, public TaskReset {
 public:
  bool position = false;
  glm::vec3 localPositionEnd{0.0f};
  glm::vec3 localPositionStart{0.0f};
  bool scale = false;
  glm::vec3 localScaleEnd{1.0f};
  glm::vec3 localScaleStart{1.0f};
  bool rotation = false;
  /// Euler angles in degrees.
  glm::vec3 localRotationEnd{0.0f};
  glm::vec3 localRotationStart{0.0f};
  /// Seconds of each animation.
  float duration = 0.3f;

  /// Records the object's own values as the start values.
  void Awake() override;
  void Reset() override;
  void Complete() override;

 private:
  void AnimateTo(glm::vec3 toPosition, glm::vec3 toScale, glm::vec3 toRotation);
};
