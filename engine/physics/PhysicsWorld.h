#pragma once
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace hush {

class ContactRouter;
class Rigidbody2D;

/// The engine's 2D physics world: no gravity, one step per frame in the Physics stage, then the
/// contact notifications of that step. Created on first use by a body or a collider.
///
/// Contacts are reported per pair of colliders, to every enabled component of both objects (and
/// of each collider's body object when that is another object), the pairs in the order their
/// colliders were made (by the older one, then the other) and the older collider's side first.
/// Handlers run after the step, so they may disable colliders, destroy objects or start routines
/// freely. A collider that is disabled, or whose object is deactivated or destroyed, sends its
/// exits at that moment.
class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The current engine's world (created on first use).
  static PhysicsWorld& Get();

  /// One frame of physics: takes hand moves from the transforms, simulates `seconds`, writes
  /// the bodies back to their transforms, then sends the contact notifications.
  void Step(float seconds);
  /// Brings colliders and static bodies up to date before a query made between steps.
  void SyncForQueries();

  /// While one lives, queries skip their own bringing up to date: it was done once when the
  /// batch began (a grid scan makes thousands of queries on an unchanging world).
  class QueryBatch {
   public:
    explicit QueryBatch(PhysicsWorld& world) : world_(world) {
      world_.SyncForQueries();
      ++world_.batchDepth_;
    }
    ~QueryBatch() { --world_.batchDepth_; }
    QueryBatch(const QueryBatch&) = delete;
    QueryBatch& operator=(const QueryBatch&) = delete;

   private:
    PhysicsWorld& world_;
  };
  /// Re-applies the layer collision matrix to every collider.
  void RefilterAll();
  /// The underlying simulation, for queries.
  b2World& Simulation() { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  // A collider's shape placement: the body it is built on and how its object's local space
  // maps into that body's frame.
  struct Placement {
    b2Body* body = nullptr;
    glm::mat3 toBody{1.0f};
    float radiusScale = 1.0f;
  };

  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);

  void SyncColliders();
  void SyncCollider(Collider2D* c);
  void RefreshAttachment(Collider2D* c);
  // Sets `moved` when the shape's place in its body's frame changed since it was last placed.
  Placement Place(Collider2D* c, bool& moved);
  void RebuildFixtures(Collider2D* c, b2Body* body, const std::vector<Collider2D::Piece>& pieces);
  void SyncBodies(float seconds);
  void WriteBack();
  void UpdateKinematicOverlaps();
  void EnsureBody(Rigidbody2D* rb);
  void DestroyFixtures(Collider2D* c);
  void DestroyOwnBody(Collider2D* c);

  std::unique_ptr<ContactRouter> router_;  // declared before the simulation: outlives it
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D::Piece> scratchPieces_;  // reused by every collider's sync
  std::vector<b2Body*> scratchKinematic_;         // reused by every step
  std::vector<Rigidbody2D*> bodies_;
  unsigned bodyEpoch_ = 1;  // moves on whenever a body comes or goes
  int batchDepth_ = 0;
};

}  // namespace hush
