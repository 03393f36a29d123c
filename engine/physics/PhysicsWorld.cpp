#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace hush {

namespace {

static_assert(Collider2D::kMaxPieceCorners == b2_maxPolygonVertices);

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A hand move longer than this within one frame is a jump (spawning, respawning at a random
// point), not a walk: the body is put there instead of being swept there.
constexpr float kTeleportDistanceUnits = 2.5f;
// Pose changes below this are rounding from writing a body back, not moves.
constexpr float kMoveEpsilonUnits = 1e-5f;
constexpr float kAngleEpsilonRadians = 1e-5f;
// Shapes closer than this to the built ones are the same shape (a flip of a symmetric shape).
// Large enough to absorb the rounding of moving a body and its child colliders across a level.
constexpr float kShapeEpsilonUnits = 1e-4f;
// Pieces thinner than this cannot be simulated and are left out.
constexpr float kMinPieceAreaSquareUnits = 1e-6f;

float AngleOf(const Transform& t) {
  glm::vec3 x = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

glm::mat3 WorldMatrix2D(const Transform& t) {
  glm::mat4 m = t.LocalToWorldMatrix();
  return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                   glm::vec3(m[3].x, m[3].y, 1.0f));
}

glm::mat3 InversePose(glm::vec2 p, float angle) {
  float c = std::cos(angle);
  float s = std::sin(angle);
  // Transpose of the rotation, then the moved-back origin.
  return glm::mat3(glm::vec3(c, -s, 0.0f), glm::vec3(s, c, 0.0f),
                   glm::vec3(-(c * p.x + s * p.y), s * p.x - c * p.y, 1.0f));
}

uint64_t HandleKey(const Object* o) {
  return (uint64_t{o->HandleIndex()} << 32) | o->HandleGeneration();
}

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

float PolygonArea(const Collider2D::Piece& p) {
  float a = 0.0f;
  for (int i = 0; i < p.count; ++i) {
    const glm::vec2& u = p.points[i];
    const glm::vec2& v = p.points[(i + 1) % p.count];
    a += u.x * v.y - u.y * v.x;
  }
  return 0.5f * std::abs(a);
}

// Every enabled component of an object that takes contact notifications now. Handles, not
// pointers, are kept between calls: a handler may tear down more than its own object.
template <class Fn>
void ForEachReceiver(const Ref<GameObject>& object, Fn&& fn) {
  GameObject* go = object.Get();
  if (!go || go->isDestroying() || !go->activeInHierarchy()) return;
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

bool SamePieces(const std::vector<Collider2D::Piece>& a, const std::vector<Collider2D::Piece>& b) {
  if (a.size() != b.size()) return false;
  auto near = [](glm::vec2 u, glm::vec2 v) {
    return std::abs(u.x - v.x) <= kShapeEpsilonUnits && std::abs(u.y - v.y) <= kShapeEpsilonUnits;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    const auto& p = a[i];
    const auto& q = b[i];
    if (p.circle != q.circle || p.count != q.count) return false;
    if (!near(p.center, q.center) || std::abs(p.radius - q.radius) > kShapeEpsilonUnits)
      return false;
    for (int k = 0; k < p.count; ++k) {
      if (!near(p.points[k], q.points[k])) return false;
    }
  }
  return true;
}

}  // namespace

struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter {
  explicit Callbacks(PhysicsWorld* w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world->OnContact(contact, true); }
  void EndContact(b2Contact* contact) override { world->OnContact(contact, false); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world->ShouldCollide(a, b); }
  PhysicsWorld* world;
};

PhysicsWorld::PhysicsWorld()
    : callbacks_(std::make_unique<Callbacks>(this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  // Sleeping bodies skip contact updates; a door sliding onto a resting character must still
  // report, and a level holds few bodies.
  world_->SetAllowSleeping(false);
  Engine::Get().AddSystem(FrameStage::Physics, [this] { Step(Time::deltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  // Objects are gone before services; whatever is left needs no notifications.
  world_->SetContactListener(nullptr);
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->world_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->world_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Get() {
  return Engine::Get().Service<PhysicsWorld>();
}

// ---- registration ----

void PhysicsWorld::Register(Collider2D* c) {
  colliders_.push_back(c);
  c->attachEpoch_ = 0;
}

void PhysicsWorld::Unregister(Collider2D* c) {
  ++holdFlush_;
  DestroyFixtures(c);
  DestroyOwnBody(c);
  c->attached_ = nullptr;
  c->attachEpoch_ = 0;
  std::erase(colliders_, c);
  --holdFlush_;
  Flush();
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
  bodies_.push_back(rb);
  ++bodyEpoch_;
}

void PhysicsWorld::Unregister(Rigidbody2D* rb) {
  ++holdFlush_;
  for (Collider2D* c : colliders_) {
    if (c->attached_ != rb) continue;
    DestroyFixtures(c);
    c->attached_ = nullptr;
    c->attachEpoch_ = 0;
  }
  if (rb->body_) {
    rb->ownVelocity_ =
        glm::vec2(rb->body_->GetLinearVelocity().x, rb->body_->GetLinearVelocity().y);
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
  }
  std::erase(bodies_, rb);
  ++bodyEpoch_;
  --holdFlush_;
  Flush();
}

// ---- keeping the simulation in step with the transforms ----

void PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
  if (rb->body_) return;
  const Transform& t = rb->transform();
  glm::vec2 p = t.position2D();
  b2BodyDef def;
  def.type = ToBox2D(rb->bodyType);
  def.position.Set(p.x, p.y);
  def.angle = AngleOf(t);
  def.fixedRotation = rb->fixedRotation;
  def.linearDamping = rb->linearDamping;
  def.angularDamping = rb->angularDamping;
  def.linearVelocity.Set(rb->ownVelocity_.x, rb->ownVelocity_.y);
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  rb->syncedPosition_ = p;
  rb->syncedAngle_ = def.angle;
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
  for (b2Fixture* f : c->fixtures_) {
    EndKinematicOverlaps(f);
    f->GetBody()->DestroyFixture(f);
  }
  c->fixtures_.clear();
  c->builtPieces_.clear();
  c->builtBody_ = nullptr;
}

void PhysicsWorld::DestroyOwnBody(Collider2D* c) {
  if (!c->ownBody_) return;
  DestroyFixtures(c);
  world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
}

void PhysicsWorld::SyncColliders() {
  // Index loop: looking up a body never runs game code, but stay safe if the list grows.
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(colliders_[i]);
}

void PhysicsWorld::SyncCollider(Collider2D* c) {
  GameObject* go = c->gameObject();
  const Transform& t = go->transform();
  const void* parent = t.parent();
  if (c->attachEpoch_ != bodyEpoch_ || c->attachParent_ != parent) {
    Rigidbody2D* rb = c->attachedRigidbody();
    if (rb != c->attached_ || (rb && c->ownBody_)) {
      DestroyFixtures(c);
      if (rb) DestroyOwnBody(c);
      c->attached_ = rb;
    }
    c->attachEpoch_ = bodyEpoch_;
    c->attachParent_ = parent;
  }

  b2Body* body = nullptr;
  glm::mat3 toBody;
  glm::mat3 world = WorldMatrix2D(t);
  if (Rigidbody2D* rb = c->attached_) {
    EnsureBody(rb);
    body = rb->body_;
    const Transform& bt = rb->transform();
    toBody = InversePose(bt.position2D(), AngleOf(bt)) * world;
  } else {
    glm::vec2 p = t.position2D();
    float angle = AngleOf(t);
    if (!c->ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(p.x, p.y);
      def.angle = angle;
      c->ownBody_ = world_->CreateBody(&def);
    } else if (glm::length(p - c->ownBodyPosition_) > kMoveEpsilonUnits ||
               std::abs(angle - c->ownBodyAngle_) > kAngleEpsilonRadians) {
      c->ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
    }
    c->ownBodyPosition_ = p;
    c->ownBodyAngle_ = angle;
    body = c->ownBody_;
    toBody = InversePose(p, angle) * world;
  }

  float radiusScale = std::max(glm::length(glm::vec2(world[0])), glm::length(glm::vec2(world[1])));
  std::vector<Collider2D::Piece>& pieces = scratchPieces_;
  pieces.clear();
  c->BuildPieces(toBody, radiusScale, pieces);
  int layer = go->layer;
  bool same = body == c->builtBody_ && c->builtTrigger_ == c->isTrigger &&
              c->builtDensity_ == c->density && c->builtFriction_ == c->friction &&
              c->builtRestitution_ == c->restitution && SamePieces(pieces, c->builtPieces_);
  if (same) {
    if (layer != c->builtLayer_) {
      c->builtLayer_ = layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    return;
  }

  DestroyFixtures(c);
  c->builtLayer_ = layer;
  for (const auto& piece : pieces) {
    b2FixtureDef def;
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (piece.circle) {
      if (piece.radius <= 0.0f) continue;
      circle.m_p.Set(piece.center.x, piece.center.y);
      circle.m_radius = piece.radius;
      def.shape = &circle;
    } else {
      if (piece.count < 3 || piece.count > b2_maxPolygonVertices ||
          PolygonArea(piece) < kMinPieceAreaSquareUnits) {
        continue;
      }
      b2Vec2 corners[b2_maxPolygonVertices];
      for (int k = 0; k < piece.count; ++k) corners[k].Set(piece.points[k].x, piece.points[k].y);
      polygon.Set(corners, piece.count);
      def.shape = &polygon;
    }
    def.density = c->density;
    def.friction = c->friction;
    def.restitution = c->restitution;
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixtures_.push_back(body->CreateFixture(&def));
  }
  c->builtPieces_ = pieces;
  c->builtBody_ = body;
  c->builtTrigger_ = c->isTrigger;
  c->builtDensity_ = c->density;
  c->builtFriction_ = c->friction;
  c->builtRestitution_ = c->restitution;
}

void PhysicsWorld::SyncBodies(float seconds) {
  for (Rigidbody2D* rb : bodies_) {
    EnsureBody(rb);
    b2Body* b = rb->body_;
    b2BodyType type = ToBox2D(rb->bodyType);
    if (b->GetType() != type) b->SetType(type);
    if (b->IsFixedRotation() != rb->fixedRotation) b->SetFixedRotation(rb->fixedRotation);
    b->SetLinearDamping(rb->linearDamping);
    rb->lastStepSeconds_ = seconds;
    b->SetAngularDamping(rb->angularDamping);

    const Transform& t = rb->transform();
    glm::vec2 p = t.position2D();
    float angle = AngleOf(t);
    rb->handMoved_ = false;
    glm::vec2 delta = p - rb->syncedPosition_;
    bool moved = glm::length(delta) > kMoveEpsilonUnits;
    bool turned = std::abs(angle - rb->syncedAngle_) > kAngleEpsilonRadians;
    if (!moved && !turned) continue;
    if (type == b2_staticBody || seconds <= 0.0f || glm::length(delta) > kTeleportDistanceUnits) {
      b->SetTransform(b2Vec2(p.x, p.y), angle);
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = angle;
      continue;
    }
    if (turned) b->SetTransform(b->GetPosition(), angle);
    if (moved) {
      // The hand move joins this step's velocity, so walls stop it; the body's own velocity
      // alone comes back after the step.
      b2Vec2 own = b->GetLinearVelocity();
      rb->ownVelocity_ = glm::vec2(own.x, own.y);
      glm::vec2 v = rb->ownVelocity_ + delta / seconds;
      b->SetLinearVelocity(b2Vec2(v.x, v.y));
      // Damping is for the body's own velocity; the hand move is made in full.
      b->SetLinearDamping(0.0f);
      rb->handMoved_ = true;
    }
    rb->syncedAngle_ = angle;
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    glm::vec2 p(b->GetPosition().x, b->GetPosition().y);
    float angle = b->GetAngle();
    Transform& t = rb->transform();
    if (glm::length(p - t.position2D()) > kMoveEpsilonUnits) {
      t.SetPosition(glm::vec3(p, t.position().z));
    }
    if (std::abs(angle - rb->syncedAngle_) > kAngleEpsilonRadians) {
      t.SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    rb->syncedPosition_ = t.position2D();
    rb->syncedAngle_ = AngleOf(t);
    if (rb->handMoved_) {
      // The own velocity is damped the way the simulation would have damped it.
      rb->ownVelocity_ /= 1.0f + rb->lastStepSeconds_ * rb->linearDamping;
      b->SetLinearVelocity(b2Vec2(rb->ownVelocity_.x, rb->ownVelocity_.y));
      b->SetLinearDamping(rb->linearDamping);
      rb->handMoved_ = false;
    }
  }
}

void PhysicsWorld::UpdateKinematicOverlaps() {
  // The simulation makes contacts only where a dynamic body takes part; a kinematic body
  // passing through a static or kinematic trigger (or carrying one) is found here instead.
  struct Finder : b2QueryCallback {
    bool ReportFixture(b2Fixture* g) override {
      b2Body* other = g->GetBody();
      if (other == f->GetBody() || other->GetType() == b2_dynamicBody) return true;
      if (!f->IsSensor() && !g->IsSensor()) return true;
      if (!world->ShouldCollide(f, g)) return true;
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                         other->GetTransform())) {
        return true;
      }
      std::pair<b2Fixture*, b2Fixture*> key = f < g ? std::pair{f, g} : std::pair{g, f};
      if (std::find(found->begin(), found->end(), key) == found->end()) found->push_back(key);
      return true;
    }
    PhysicsWorld* world = nullptr;
    b2Fixture* f = nullptr;
    std::vector<std::pair<b2Fixture*, b2Fixture*>>* found = nullptr;
  } finder;
  kinematicFound_.clear();
  finder.world = this;
  finder.found = &kinematicFound_;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_ || rb->body_->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
      finder.f = f;
      world_->QueryAABB(&finder, f->GetAABB(0));
    }
  }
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
  kinematicOverlaps_.swap(kinematicFound_);
}

void PhysicsWorld::EndKinematicOverlaps(b2Fixture* f) {
  for (size_t i = 0; i < kinematicOverlaps_.size();) {
    auto pair = kinematicOverlaps_[i];
    if (pair.first != f && pair.second != f) {
      ++i;
      continue;
    }
    kinematicOverlaps_.erase(kinematicOverlaps_.begin() + static_cast<long>(i));
    OnTouch(pair.first, pair.second, false, nullptr);
  }
}

void PhysicsWorld::Step(float seconds) {
  ++holdFlush_;
  SyncColliders();
  SyncBodies(seconds);
  if (seconds > 0.0f) world_->Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBack();
  UpdateKinematicOverlaps();
  --holdFlush_;
  Flush();
}

void PhysicsWorld::SyncForQueries() {
  if (batchDepth_ > 0) return;
  ++holdFlush_;
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) {
    EnsureBody(rb);
    if (rb->bodyType != RigidbodyType2D::Static) continue;
    const Transform& t = rb->transform();
    glm::vec2 p = t.position2D();
    float angle = AngleOf(t);
    if (glm::length(p - rb->syncedPosition_) > kMoveEpsilonUnits ||
        std::abs(angle - rb->syncedAngle_) > kAngleEpsilonRadians) {
      rb->body_->SetTransform(b2Vec2(p.x, p.y), angle);
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = angle;
    }
  }
  // Contacts that a rebuilt shape ended wait for the next step, which usually begins them again.
  --holdFlush_;
}

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

// ---- contacts ----

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
  Collider2D* ca = ColliderOf(a);
  Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  return (Physics2D::GetLayerCollisionMask(ca->builtLayer_) >> cb->builtLayer_) & 1u;
}

void PhysicsWorld::OnContact(b2Contact* contact, bool begin) {
  OnTouch(contact->GetFixtureA(), contact->GetFixtureB(), begin, contact);
}

void PhysicsWorld::OnTouch(b2Fixture* fa, b2Fixture* fb, bool begin, b2Contact* contact) {
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  uint64_t ka = HandleKey(ca);
  uint64_t kb = HandleKey(cb);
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
    MarkDirty(key, pair);
  } else {
    if (pair.touching <= 0 || --pair.touching != 0) return;
    MarkDirty(key, pair);
  }
}

void PhysicsWorld::MarkDirty(const PairKey& key, Pair& pair) {
  if (!pair.queued) {
    pair.queued = true;
    dirty_.push_back(key);
  }
  if (holdFlush_ == 0 && !flushing_) Flush();
}

void PhysicsWorld::Flush() {
  if (flushing_ || holdFlush_ > 0) return;
  flushing_ = true;
  // Handlers may end or begin more contacts (disabling a collider): those join this list.
  for (size_t i = 0; i < dirty_.size(); ++i) {
    PairKey key = dirty_[i];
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
    Deliver(copy, touching);
  }
  dirty_.clear();
  flushing_ = false;
}

void PhysicsWorld::Deliver(const Pair& pair, bool entering) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider2D>& selfRef = side == 0 ? pair.a : pair.b;
    const Ref<Collider2D>& otherRef = side == 0 ? pair.b : pair.a;
    Collider2D* self = selfRef.Get();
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
