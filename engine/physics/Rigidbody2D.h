#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace hush {

class PhysicsWorld;

/// How a body moves.
enum class RigidbodyType2D {
  /// Moved by the simulation (and by hand); stopped by walls and other bodies.
  Dynamic,
  /// Moved only by hand or by its velocity; pushes dynamic bodies, nothing stops it.
  Kinematic,
  /// Never moves by itself.
  Static,
};

/// A physics body for its object and for every collider below it that has no body of its own.
/// The world has no gravity (the game is seen from above).
///
/// Moving the object's transform by hand moves the body with it: for dynamic and kinematic
/// bodies the move is made by the next physics step as a velocity over that step, so walls stop
/// a dynamic body moved by hand; a move longer than a teleport distance jumps instead.
class Rigidbody2D : public Component {
 public:
  /// Default linear damping: a character shoved by another stops after a short slide.
  static constexpr float kTopDownDampingPerSecond = 5.0f;

  ~Rigidbody2D() override;

  /// How the body moves; may change at any time.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  /// Contacts never turn the body.
  bool fixedRotation = false;
  /// Slows the body's own velocity (per second). Seen from above there is a floor under
  /// everything, so by default a push dies away within a second instead of gliding on; 0 keeps
  /// the velocity for good.
  float linearDamping = kTopDownDampingPerSecond;
  /// Slows the body's spin (per second).
  float angularDamping = 0.05f;

  /// The body's own velocity in units per second (not counting moves made by hand).
  glm::vec2 velocity() const;
  /// Sets the body's own velocity.
  void SetVelocity(glm::vec2 v);
  /// The body's position as the simulation last left it.
  glm::vec2 position() const;

  /// Joins the physics world; colliders below it move over to this body.
  void OnEnable() override;
  /// Leaves the physics world, sending the exits of its colliders' contacts at once.
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  glm::vec2 syncedPosition_{0.0f};  // world pose last given to or taken from the body
  float syncedAngle_ = 0.0f;        // radians
  glm::vec2 ownVelocity_{0.0f};     // velocity to restore after a step that made a hand move
  bool handMoved_ = false;
  float lastStepSeconds_ = 0.0f;
};

}  // namespace hush
