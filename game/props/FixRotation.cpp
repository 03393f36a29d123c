/*
 * Adds a frame-sized turn to the local rotation, renormalized so rounding errors cannot build up.
 */
#include "game/props/FixRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"

void FixRotation::Update() {
  hush::Transform& t = transform();
  t.localRotation = glm::normalize(t.localRotation * glm::quat(glm::radians(rotation * hush::Time::deltaTime)));
}
