#include "game/props/LockToCamera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

void LockToCamera::Update() {
  glm::vec3 forward = CameraNormalInverse;
  if (glm::dot(forward, forward) <= 0.0f) return;
  forward = glm::normalize(forward);
  // Up stays the world's y unless the forward direction is y itself.
  glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  transform().SetRotation(glm::quatLookAtLH(forward, up));
}
