#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/QueryFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace hush {

class Collider2D;

/// The project's layer collision matrix and the queries on the current engine's physics world.
/// Queries see colliders and static bodies where their transforms are now, and moving bodies
/// where the last physics step left them.
class Physics2D {
 public:
  /// Whether colliders on two layers pass through each other.
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  /// Makes colliders on two layers pass through each other (no contacts, no triggers) or not.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  /// The layers a layer collides with, one bit per layer.
  static uint32_t GetLayerCollisionMask(int layer);
  /// Every layer collides with every layer again (tests).
  static void ResetLayerCollisions();

  /// A collider overlapping the circle, or null.
  static Collider2D* OverlapCircle(glm::vec2 center, float radius,
                                   const QueryFilter2D& filter = {});
  /// Every collider overlapping the circle; returns how many.
  static int OverlapCircleAll(glm::vec2 center, float radius, std::vector<Collider2D*>& out,
                              const QueryFilter2D& filter = {});
  /// A collider overlapping the box (size in units, turned by angleDegrees), or null.
  static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                const QueryFilter2D& filter = {});
  /// Every collider overlapping the box; returns how many.
  static int OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                           std::vector<Collider2D*>& out, const QueryFilter2D& filter = {});
  /// A collider containing the point, or null.
  static Collider2D* OverlapPoint(glm::vec2 point, const QueryFilter2D& filter = {});
  /// The nearest collider along a ray of `distance` units from origin (direction need not be
  /// unit length); a ray starting inside a collider does not hit that one.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                              const QueryFilter2D& filter = {});
};

}  // namespace hush
