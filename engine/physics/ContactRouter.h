#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace hush {

/// Turns the simulation's fixture contacts into the game's notifications: pairs touching
/// fixtures into one contact per pair of colliders, finds the trigger overlaps of kinematic
/// bodies that the simulation does not track, and delivers enters and exits to the components
/// of both objects once the world is done changing (see PhysicsWorld for the order).
class ContactRouter final : public b2ContactListener, public b2ContactFilter {
 public:
  /// While one lives, contacts are collected but not delivered: the world is changing itself
  /// (stepping, rebuilding shapes) and handlers must not see it half done. Nested holds are
  /// fine; the outermost one delivers what was collected when it ends, unless told to keep it
  /// for the next delivery.
  class Hold {
   public:
    explicit Hold(ContactRouter& router, bool deliverAtEnd = true);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    ContactRouter& router_;
    bool deliverAtEnd_;
  };

  /// A fixture pair started (begin) or stopped touching; contact is null for overlaps found
  /// by hand.
  void OnTouch(b2Fixture* a, b2Fixture* b, bool begin, b2Contact* contact);
  /// Compares the trigger overlaps of these kinematic bodies with last step's, reporting the
  /// ones that began and ended.
  void UpdateKinematicOverlaps(b2World& world, const std::vector<b2Body*>& kinematicBodies);
  /// Ends every kinematic overlap of a fixture about to be destroyed.
  void EndKinematicOverlaps(b2Fixture* f);
  /// Delivers the contacts that changed, unless held or already delivering.
  void Deliver();
  /// Whether handlers are being called right now.
  bool IsDelivering() const { return delivering_; }

  void BeginContact(b2Contact* contact) override {
    OnTouch(contact->GetFixtureA(), contact->GetFixtureB(), true, contact);
  }
  void EndContact(b2Contact* contact) override {
    OnTouch(contact->GetFixtureA(), contact->GetFixtureB(), false, contact);
  }
  /// The layer collision matrix, for the layers the fixtures were built with.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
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
  using FixturePair = std::pair<b2Fixture*, b2Fixture*>;

  void MarkChanged(const PairKey& key, Pair& pair);
  void Notify(const Pair& pair, bool entering);

  std::map<PairKey, Pair> pairs_;
  std::vector<PairKey> changed_;
  // Trigger overlaps without a dynamic body, which the simulation does not track itself.
  std::vector<FixturePair> kinematicOverlaps_;
  std::vector<FixturePair> kinematicFound_;
  int holds_ = 0;
  bool delivering_ = false;
};

}  // namespace hush
