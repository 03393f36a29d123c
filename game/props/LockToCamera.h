#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

/// Keeps its object's forward direction along CameraNormalInverse.
class LockToCamera : public hush::Component {
 public:
  /// The direction every such object faces; nothing sets it, and a zero vector leaves objects
  /// as they are.
  static inline glm::vec3 CameraNormalInverse{0.0f};
  void Update() override;
};
