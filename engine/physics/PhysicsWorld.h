#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace hush {

class Rigidbody2D;

/// The engine's 2D physics world: no gravity, one step per frame in the Physics stage, then the
/// contact notifications of that step. Created on first use by a body or a collider.
///
/// Contacts are reported per pair of colliders, to every enabled component of both objects (and
/// of each collider's body object when that is another object), in the order the step found
/// them, the lower-numbered collider's side first. Handlers run after the step, so they may
/// disable colliders, destroy objects or start routines freely. A collider that is disabled, or
/// whose object is deactivated or destroyed, sends its exits at that moment.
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
  struct Callbacks;
  struct Pair {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    int touching = 0;       // touching fixture pairs
    bool reported = false;  // the game was told they touch
    bool queued = false;
    bool trigger = false;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};            // from a towards b
    glm::vec2 relativeVelocity{0.0f};  // b's velocity relative to a's
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);

  void SyncColliders();
  void SyncCollider(Collider2D* c);
  void SyncBodies(float seconds);
  void WriteBack();
  void EnsureBody(Rigidbody2D* rb);
  void DestroyFixtures(Collider2D* c);
  void DestroyOwnBody(Collider2D* c);

  void OnContact(b2Contact* contact, bool begin);
  void OnTouch(b2Fixture* a, b2Fixture* b, bool begin, b2Contact* contact);
  void UpdateKinematicOverlaps();
  void EndKinematicOverlaps(b2Fixture* f);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
  void MarkDirty(const PairKey& key, Pair& pair);
  void Flush();
  void Deliver(const Pair& pair, bool entering);

  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D::Piece> scratchPieces_;  // reused by every collider's sync
  std::vector<Rigidbody2D*> bodies_;
  unsigned bodyEpoch_ = 1;  // moves on whenever a body comes or goes
  std::map<PairKey, Pair> pairs_;
  // Trigger overlaps without a dynamic body, which the simulation does not track itself.
  std::vector<std::pair<b2Fixture*, b2Fixture*>> kinematicOverlaps_;
  std::vector<std::pair<b2Fixture*, b2Fixture*>> kinematicFound_;
  std::vector<PairKey> dirty_;
  int batchDepth_ = 0;
  int holdFlush_ = 0;  // > 0 while the world changes itself; notifications wait
  bool flushing_ = false;
};

}  // namespace hush
