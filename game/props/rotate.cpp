/*
 * Pre-multiplies the rotation by the step, renormalising against accumulated rounding error.
 */
#include "game/props/rotate.h"

#include <glm/gtc/quaternion.hpp>

void rotate::Update() {
  hush::Transform& t = transform();
  glm::quat step(glm::radians(glm::vec3(XSpeed, YSpeed, ZSpeed)));
  t.SetRotation(glm::normalize(step * t.rotation()));
}
