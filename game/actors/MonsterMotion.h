#pragma once
#include <limits>

namespace hush {
class AnimatedSkeleton;
class PathAgent;
class Transform;
}  // namespace hush

/// What the monsters, the dummies and the doctor share about moving a body: how their path
/// agent is set up, which way the body faces, and how long an attack takes.
namespace MonsterMotion {

/// The smallest positive float: a speed at or below it is standing still.
inline constexpr float kStill = std::numeric_limits<float>::denorm_min();
/// Seconds an attack lasts when the body has no "attack" animation (a broken or missing
/// skeleton file): long enough that a catch still reads as one, and never a zero-length loop
/// that would kill on the next frame and attack again at once.
inline constexpr float kFallbackAttackSeconds = 0.8f;

/// Top-down walking at a steady speed: no slow-down while turning, +Y forward.
void SetUpAgent(hush::PathAgent& agent, float maxSpeed);
/// Turns the body by the sign of xSpeed through its horizontal local scale; `right` tracks the
/// facing. A horizontal speed of (almost) zero keeps the facing.
void Face(hush::Transform& transform, bool& right, float xSpeed);
/// Seconds of the body's "attack" animation, or kFallbackAttackSeconds without one.
float AttackSeconds(const hush::AnimatedSkeleton* body);

}  // namespace MonsterMotion
