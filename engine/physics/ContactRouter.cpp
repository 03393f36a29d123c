#include "engine/physics/ContactRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace hush {

namespace {

// Pairs are keyed, and their sides ordered, by when the colliders were made: handle slots are
// reused in whatever order objects went, so they would reorder a level's contacts whenever an
// unrelated object came or went before it.
uint64_t ContactKey(const Collider2D* c) { return c->creationOrder(); }

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Every enabled component of an object that takes contact notifications now. Handles, not
// pointers, are kept between calls: a handler may tear down more than its own object.
template <class Fn>
void ForEachReceiver(const Ref<GameObject>& object, Fn&& fn) {
  GameObject* go = object.Get();
  if (!go || go->isDestroying() || !go->activeInHierarchy()) return;
  // The list is taken before the first call, so components added by a handler are not called in
  // this round. Each one is checked again below, because an earlier handler may have disabled or
  // destroyed it.
  std::vector<Ref<Component>> receivers;
  for (Component* c : go->GetComponents<Component>()) receivers.emplace_back(c);
  for (const Ref<Component>& r : receivers) {
    go = object.Get();
    Component* c = r.Get();
    if (!go || go->isDestroying() || !c || !c->isActiveAndEnabled()) continue;
    fn(c);
  }
}

// The objects told about a collider's contacts: its own, and its body's when that is another.
std::vector<Ref<GameObject>> ReceiverObjects(Collider2D* c) {
  std::vector<Ref<GameObject>> out{c->gameObject()};
  if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) {
    out.emplace_back(rb->gameObject());
  }
  return out;
}

}  // namespace

ContactRouter::Hold::Hold(ContactRouter& router, bool deliverAtEnd)
    : router_(router), deliverAtEnd_(deliverAtEnd) {
  ++router_.holds_;
}

ContactRouter::Hold::~Hold() {
  // The count has to drop first, since Deliver returns while it is above zero. For the same reason
  // an inner hold delivers nothing.
  --router_.holds_;
  if (deliverAtEnd_) router_.Deliver();
}

bool ContactRouter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = ColliderOf(a);
  Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  // One row is enough, because IgnoreLayerCollision writes both rows of a pair alike.
  return (Physics2D::GetLayerCollisionMask(ca->builtLayer_) >> cb->builtLayer_) & 1u;
}

void ContactRouter::OnTouch(b2Fixture* fa, b2Fixture* fb, bool begin, b2Contact* contact) {
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  uint64_t ka = ContactKey(ca);
  uint64_t kb = ContactKey(cb);
  bool swapped = kb < ka;
  PairKey key = swapped ? PairKey{kb, ka} : PairKey{ka, kb};
  auto [it, inserted] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (inserted) {
    pair.a = swapped ? cb : ca;
    pair.b = swapped ? ca : cb;
  }
  if (begin) {
    if (++pair.touching != 1) return;
    pair.trigger = fa->IsSensor() || fb->IsSensor();
    b2WorldManifold m;
    m.normal.SetZero();
    int points = 0;
    if (contact) {
      contact->GetWorldManifold(&m);
      points = contact->GetManifold()->pointCount;
    }
    b2Vec2 point = points > 0
                       ? m.points[0]
                       : 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
    b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
    glm::vec2 normal(m.normal.x, m.normal.y);  // from fixture A towards fixture B
    glm::vec2 rel(vb.x - va.x, vb.y - va.y);
    pair.point = glm::vec2(point.x, point.y);
    pair.normal = swapped ? -normal : normal;
    pair.relativeVelocity = swapped ? -rel : rel;
    MarkChanged(key, pair);
  } else {
    if (pair.touching <= 0 || --pair.touching != 0) return;
    MarkChanged(key, pair);
  }
}

void ContactRouter::UpdateKinematicOverlaps(b2World& world,
                                            const std::vector<b2Body*>& kinematicBodies) {
  // The simulation makes contacts only where a dynamic body takes part; a kinematic body
  // passing through a static or kinematic trigger (or carrying one) is found here instead.
  struct Finder : b2QueryCallback {
    bool ReportFixture(b2Fixture* g) override {
      b2Body* other = g->GetBody();
      // Returning true keeps the query going. Pairs with a dynamic body are skipped because the
      // simulation reports those itself, and counting them here too would count them twice.
      if (other == f->GetBody() || other->GetType() == b2_dynamicBody) return true;
      if (!f->IsSensor() && !g->IsSensor()) return true;
      if (!router->ShouldCollide(f, g)) return true;
      // The query compares bounding boxes only; this tests the actual shapes.
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                         other->GetTransform())) {
        return true;
      }
      // Two kinematic bodies each find the other, so the pair is put in address order and kept
      // once.
      FixturePair key = f < g ? FixturePair{f, g} : FixturePair{g, f};
      if (std::find(found->begin(), found->end(), key) == found->end()) found->push_back(key);
      return true;
    }
    ContactRouter* router = nullptr;
    b2Fixture* f = nullptr;
    std::vector<FixturePair>* found = nullptr;
  } finder;
  kinematicFound_.clear();
  finder.router = this;
  finder.found = &kinematicFound_;
  for (b2Body* body : kinematicBodies) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      finder.f = f;
      world.QueryAABB(&finder, f->GetAABB(0));
    }
  }
  // Pairs missing from the new list have ended and pairs missing from the old one have begun. Ends
  // are reported first.
  for (const auto& pair : kinematicOverlaps_) {
    if (std::find(kinematicFound_.begin(), kinematicFound_.end(), pair) == kinematicFound_.end()) {
      OnTouch(pair.first, pair.second, false, nullptr);
    }
  }
  for (const auto& pair : kinematicFound_) {
    if (std::find(kinematicOverlaps_.begin(), kinematicOverlaps_.end(), pair) ==
        kinematicOverlaps_.end()) {
      OnTouch(pair.first, pair.second, true, nullptr);
    }
  }
  // This step's list becomes the one to compare with next time, and the old buffer is reused.
  kinematicOverlaps_.swap(kinematicFound_);
}

void ContactRouter::EndKinematicOverlaps(b2Fixture* f) {
  for (size_t i = 0; i < kinematicOverlaps_.size();) {
    // Copied, because the erase below removes the entry before OnTouch uses it. The index stays
    // put afterwards, as the next entry has moved into its place.
    auto pair = kinematicOverlaps_[i];
    if (pair.first != f && pair.second != f) {
      ++i;
      continue;
    }
    kinematicOverlaps_.erase(kinematicOverlaps_.begin() + static_cast<long>(i));
    OnTouch(pair.first, pair.second, false, nullptr);
  }
}

void ContactRouter::MarkChanged(const PairKey& key, Pair& pair) {
  // A pair waits in the queue once, however often it changes before delivery.
  if (!pair.queued) {
    pair.queued = true;
    changed_.push_back(key);
  }
  Deliver();
}

void ContactRouter::Deliver() {
  if (delivering_ || holds_ > 0) return;
  delivering_ = true;
  // Handlers may end or begin more contacts (disabling a collider): those join this list and
  // are told after the ones before them. Each batch goes in the order of the colliders' age,
  // not the order the simulation met them in, which follows its broad-phase tree and so every
  // collider in the world.
  for (size_t i = 0, batchEnd = 0; i < changed_.size(); ++i) {
    if (i == batchEnd) {
      batchEnd = changed_.size();
      std::sort(changed_.begin() + static_cast<long>(i), changed_.end());
    }
    PairKey key = changed_[i];
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair& pair = it->second;
    pair.queued = false;
    bool touching = pair.touching > 0;
    if (touching == pair.reported) {
      // Ended and begun again before anyone heard (a rebuilt shape): nothing to say.
      if (!touching) pairs_.erase(it);
      continue;
    }
    pair.reported = touching;
    Pair copy = pair;
    if (!touching) pairs_.erase(it);
    Notify(copy, touching);
  }
  changed_.clear();
  delivering_ = false;
}

// Tells side a, then side b. Triggers get enters and exits; for solid contacts only the beginning
// leads to a call.
void ContactRouter::Notify(const Pair& pair, bool entering) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider2D>& selfRef = side == 0 ? pair.a : pair.b;
    const Ref<Collider2D>& otherRef = side == 0 ? pair.b : pair.a;
    Collider2D* self = selfRef.Get();
    // Once either collider is gone, the remaining side is not told.
    if (!self || !otherRef) return;
    if (pair.trigger) {
      for (const Ref<GameObject>& go : ReceiverObjects(self)) {
        ForEachReceiver(go, [&](Component* c) {
          Collider2D* other = otherRef.Get();
          if (!other) return;
          if (entering) {
            c->OnTriggerEnter2D(other);
          } else {
            c->OnTriggerExit2D(other);
          }
        });
      }
    } else if (entering) {
      Collider2D* other = otherRef.Get();
      Collision2D collision;
      collision.collider = other;
      collision.otherCollider = self;
      collision.rigidbody = other->attachedRigidbody();
      collision.otherRigidbody = self->attachedRigidbody();
      collision.gameObject =
          collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
      collision.point = pair.point;
      // The stored normal runs from a to b, so side b gets it reversed: (1, 0) becomes (-1, 0).
      collision.normal = side == 0 ? pair.normal : -pair.normal;
      collision.relativeVelocity = side == 0 ? pair.relativeVelocity : -pair.relativeVelocity;
      for (const Ref<GameObject>& go : ReceiverObjects(self)) {
        ForEachReceiver(go, [&](Component* c) {
          if (!otherRef) return;
          Collision2D copy = collision;  // a handler may scribble on its copy
          c->OnCollisionEnter2D(copy);
        });
      }
    }
  }
}

}  // namespace hush
