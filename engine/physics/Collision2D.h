#pragma once
#include <glm/vec2.hpp>

namespace hush {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// What a component learns about a solid collision that just began.
struct Collision2D {
  /// The other side's collider.
  Collider2D* collider = nullptr;
  /// This side's collider.
  Collider2D* otherCollider = nullptr;
  /// The other side's body, or null for a collider without one.
  Rigidbody2D* rigidbody = nullptr;
  /// This side's body, or null.
  Rigidbody2D* otherRigidbody = nullptr;
  /// The other side's object: its body's object, or its collider's when it has no body.
  GameObject* gameObject = nullptr;
  /// A world point where the two touch.
  glm::vec2 point{0.0f};
  /// Unit normal pointing from this side towards the other.
  glm::vec2 normal{0.0f};
  /// Velocity of the other side relative to this one at the moment of contact.
  glm::vec2 relativeVelocity{0.0f};
};

}  // namespace hush
