#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

/// Drifts its object at a constant velocity.
class FixMovement : public hush::Component {
 public:
  /// Units per second.
  glm::vec3 direction{0.0f};
  void Update() override;
};
