#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRouter.h"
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

// How one pose differs from another, beyond the rounding of writing a body back.
struct PoseChange {
  bool moved = false;
  bool turned = false;
  explicit operator bool() const { return moved || turned; }
};

PoseChange ComparePoses(glm::vec2 fromPosition, float fromAngle, glm::vec2 toPosition,
                        float toAngle) {
  return {.moved = glm::length(toPosition - fromPosition) > kMoveEpsilonUnits,
          .turned = std::abs(toAngle - fromAngle) > kAngleEpsilonRadians};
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

float PolygonArea(const Collider2D::Piece& p) {
  float a = 0.0f;
  for (int i = 0; i < p.count; ++i) {
    const glm::vec2& u = p.points[i];
    const glm::vec2& v = p.points[(i + 1) % p.count];
    a += u.x * v.y - u.y * v.x;
  }
  return 0.5f * std::abs(a);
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

PhysicsWorld::PhysicsWorld()
    : router_(std::make_unique<ContactRouter>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  world_->SetContactListener(router_.get());
  world_->SetContactFilter(router_.get());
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
  c->placedWorldStamp_ = 0;
}

void PhysicsWorld::Unregister(Collider2D* c) {
  ContactRouter::Hold hold(*router_);
  DestroyFixtures(c);
  DestroyOwnBody(c);
  c->attached_ = nullptr;
  c->attachEpoch_ = 0;
  std::erase(colliders_, c);
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
  bodies_.push_back(rb);
  ++bodyEpoch_;
}

void PhysicsWorld::Unregister(Rigidbody2D* rb) {
  ContactRouter::Hold hold(*router_);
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
    router_->EndKinematicOverlaps(f);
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
  c->placedWorldStamp_ = 0;
}

void PhysicsWorld::SyncColliders() {
  // Bringing colliders up to date reads world poses and moves none (bodies are written back
  // after the step): each transform chain is checked once, not once per collider on it.
  Transform::ReadOnlyPass pass;
  // Index loop: looking up a body never runs game code, but stay safe if the list grows.
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(colliders_[i]);
}

void PhysicsWorld::SyncCollider(Collider2D* c) {
  RefreshAttachment(c);
  bool moved = false;
  Placement placed = Place(c, moved);
  bool sameMaterial = placed.body == c->builtBody_ && c->builtTrigger_ == c->isTrigger &&
                      c->builtDensity_ == c->density && c->builtFriction_ == c->friction &&
                      c->builtRestitution_ == c->restitution;
  // Most colliders (walls, furniture, a character's on its body) neither moved in their body's
  // frame nor changed shape: their pieces are the ones built.
  bool sameShape = !moved && c->builtOffset_ == c->offset && c->ShapeAsRemembered();
  if (!sameMaterial || !sameShape) {
    std::vector<Collider2D::Piece>& pieces = scratchPieces_;
    pieces.clear();
    c->BuildPieces(placed.toBody, placed.radiusScale, pieces);
    c->builtOffset_ = c->offset;
    c->RememberShape();
    if (!sameMaterial || !SamePieces(pieces, c->builtPieces_)) {
      RebuildFixtures(c, placed.body, pieces);
      return;
    }
  }
  if (int layer = c->gameObject()->layer; layer != c->builtLayer_) {
    c->builtLayer_ = layer;
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::RefreshAttachment(Collider2D* c) {
  // Which body a collider belongs to changes only when a body comes or goes or the collider's
  // object moves to another parent; look it up again only then.
  const void* parent = c->transform().parent();
  if (c->attachEpoch_ == bodyEpoch_ && c->attachParent_ == parent) return;
  Rigidbody2D* rb = c->attachedRigidbody();
  if (rb != c->attached_ || (rb && c->ownBody_)) {
    DestroyFixtures(c);
    if (rb) DestroyOwnBody(c);
    c->attached_ = rb;
    c->placedWorldStamp_ = 0;
  }
  c->attachEpoch_ = bodyEpoch_;
  c->attachParent_ = parent;
}

PhysicsWorld::Placement PhysicsWorld::Place(Collider2D* c, bool& moved) {
  const Transform& t = c->transform();
  Rigidbody2D* rb = c->attached_;
  if (rb) EnsureBody(rb);
  b2Body* body = rb ? rb->body_ : c->ownBody_;
  // Nothing on the way to the root moved (the body's transform is on that way too): the shape
  // sits where it sat.
  const uint64_t stamp = t.WorldStamp();
  if (body && c->placedWorldStamp_ == stamp) return {body, c->placedToBody_, c->placedRadiusScale_};

  glm::mat3 world = WorldMatrix2D(t);
  glm::mat3 toBody;
  if (rb) {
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
    } else if (ComparePoses(c->ownBodyPosition_, c->ownBodyAngle_, p, angle)) {
      c->ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
    }
    c->ownBodyPosition_ = p;
    c->ownBodyAngle_ = angle;
    body = c->ownBody_;
    toBody = InversePose(p, angle) * world;
  }
  // Moved in its body's frame (or placed anew): the pieces are built again. A body that only
  // carries its colliders along leaves them where they were in its frame.
  float radiusScale = std::max(glm::length(glm::vec2(world[0])), glm::length(glm::vec2(world[1])));
  moved = c->placedWorldStamp_ == 0 || toBody != c->placedToBody_ || radiusScale != c->placedRadiusScale_;
  c->placedToBody_ = toBody;
  c->placedRadiusScale_ = radiusScale;
  c->placedWorldStamp_ = stamp;
  return {body, toBody, c->placedRadiusScale_};
}

void PhysicsWorld::RebuildFixtures(Collider2D* c, b2Body* body,
                                   const std::vector<Collider2D::Piece>& pieces) {
  DestroyFixtures(c);
  c->builtLayer_ = c->gameObject()->layer;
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
    PoseChange change = ComparePoses(rb->syncedPosition_, rb->syncedAngle_, p, angle);
    if (!change) continue;
    if (type == b2_staticBody || seconds <= 0.0f || glm::length(delta) > kTeleportDistanceUnits) {
      b->SetTransform(b2Vec2(p.x, p.y), angle);
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = angle;
      continue;
    }
    if (change.turned) b->SetTransform(b->GetPosition(), angle);
    if (change.moved) {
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
    // Against the transform's position (a hand move may be left over) and the angle it was given.
    PoseChange change = ComparePoses(t.position2D(), rb->syncedAngle_, p, angle);
    if (change.moved) t.SetPosition(glm::vec3(p, t.position().z));
    if (change.turned) t.SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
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
  scratchKinematic_.clear();
  for (Rigidbody2D* rb : bodies_) {
    if (rb->body_ && rb->body_->GetType() == b2_kinematicBody)
      scratchKinematic_.push_back(rb->body_);
  }
  router_->UpdateKinematicOverlaps(*world_, scratchKinematic_);
}

void PhysicsWorld::Step(float seconds) {
  // A step makes and delivers contacts: stepping from inside a handler would deliver the next
  // step's contacts in the middle of this one's.
  HUSH_ASSERT(!router_->IsDelivering(),
              "the physics world was stepped from inside a contact handler");
  ContactRouter::Hold hold(*router_);  // the step's contacts are delivered when it is done
  SyncColliders();
  SyncBodies(seconds);
  if (seconds > 0.0f) world_->Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBack();
  UpdateKinematicOverlaps();
}

void PhysicsWorld::SyncForQueries() {
  if (batchDepth_ > 0) return;
  // Contacts that a rebuilt shape ended wait for the next step, which usually begins them again.
  ContactRouter::Hold hold(*router_, false);
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) {
    EnsureBody(rb);
    if (rb->bodyType != RigidbodyType2D::Static) continue;
    const Transform& t = rb->transform();
    glm::vec2 p = t.position2D();
    float angle = AngleOf(t);
    if (ComparePoses(rb->syncedPosition_, rb->syncedAngle_, p, angle)) {
      rb->body_->SetTransform(b2Vec2(p.x, p.y), angle);
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = angle;
    }
  }
}

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

}  // namespace hush
