#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

/// Spins its object about its own axes at a constant rate.
class FixRotation : public hush::Component {
 public:
  /// Degrees per second about the object's own x, y and z.
  glm::vec3 rotation{0.0f};
  void Update() override;
};
