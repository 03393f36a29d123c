#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"

class b2Body;
class b2Fixture;

namespace hush {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object
/// or above it; without one it gets a static body of its own that follows its transform.
/// Disabling the collider (or deactivating or destroying its object) ends its contacts, and the
/// matching exits are sent at once.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// Centre of the shape in the object's local space.
  glm::vec2 offset{0.0f};
  /// A trigger reports overlaps and never blocks anything.
  bool isTrigger = false;
  /// Mass per square unit, for dynamic bodies.
  float density = 1.0f;
  /// Surface friction; 0 lets characters slide along walls.
  float friction = 0.0f;
  /// Bounciness.
  float restitution = 0.0f;

  /// The body this collider moves with, or null when it has a static body of its own.
  Rigidbody2D* attachedRigidbody() const;

  /// Joins the physics world (the shape is built at the next step or query).
  void OnEnable() override;
  /// Leaves the physics world, sending the exits of its contacts at once.
  void OnDisable() override;

  /// Most corners of one convex piece (the physics library's limit).
  static constexpr int kMaxPieceCorners = 8;
  /// One convex piece of a shape, in the body's frame. Plain data, so the world can rebuild
  /// pieces every frame without allocating.
  struct Piece {
    bool circle = false;
    glm::vec2 center{0.0f};
    float radius = 0.0f;
    int count = 0;  // polygon corners in use (3 to 8, any winding)
    glm::vec2 points[kMaxPieceCorners];
  };

 protected:
  /// Appends this collider's pieces; `toBody` maps the object's local space into the body's
  /// frame and `radiusScale` is the scale a circle's radius takes.
  virtual void BuildPieces(const glm::mat3& toBody, float radiusScale,
                           std::vector<Piece>& out) const = 0;
  /// Whether the shape's own values (size, radius, corners) are those RememberShape recorded.
  virtual bool ShapeAsRemembered() const = 0;
  /// Records the shape's own values as the ones its pieces were built from.
  virtual void RememberShape() = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactRouter;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D owns this collider
  std::vector<b2Fixture*> fixtures_;
  std::vector<Piece> builtPieces_;
  b2Body* builtBody_ = nullptr;
  bool builtTrigger_ = false;
  float builtDensity_ = 0.0f;
  float builtFriction_ = 0.0f;
  float builtRestitution_ = 0.0f;
  int builtLayer_ = 0;
  unsigned attachEpoch_ = 0;            // world's body epoch when attached_ was looked up
  const void* attachParent_ = nullptr;  // parent transform then
  glm::vec2 ownBodyPosition_{0.0f};
  float ownBodyAngle_ = 0.0f;
  // Where the shape sits in its body's frame, kept while the object's world matrix (which
  // follows the body's transform too) stays as stamped: a wall's is worked out once, not every
  // step. 0: not placed.
  uint64_t placedWorldStamp_ = 0;
  glm::vec2 builtOffset_{0.0f};
  glm::mat3 placedToBody_{1.0f};
  float placedRadiusScale_ = 1.0f;
};

}  // namespace hush
