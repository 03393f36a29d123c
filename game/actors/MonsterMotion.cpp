/*
 * Sets path agents up for steady walking, mirrors a body through its horizontal scale, and times
 * attacks, with a fallback for bodies that lack a usable duration.
 */
#include "game/actors/MonsterMotion.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"

namespace MonsterMotion {

void SetUpAgent(hush::PathAgent& agent, float maxSpeed) {
  agent.slowWhenNotFacingTarget = false;
  agent.orientation = hush::AgentOrientation::YAxisForward;
  agent.maxSpeed = maxSpeed;
}

void Face(hush::Transform& transform, bool& right, float xSpeed) {
  if (xSpeed > kStill && !right) {
    right = true;
    transform.localScale.x = std::abs(transform.localScale.x);
  } else if (xSpeed < -kStill && right) {
    right = false;
    transform.localScale.x = -std::abs(transform.localScale.x);
  }
}

// A null body and a non-positive duration both give 0.8, which EnemyBase::StopAttack splits into
// 0.08 and 0.72 seconds.
float AttackSeconds(const hush::AnimatedSkeleton* body) {
  float seconds = body ? body->GetDuration("attack") : 0.0f;
  return seconds > 0.0f ? seconds : kFallbackAttackSeconds;
}

}  // namespace MonsterMotion
