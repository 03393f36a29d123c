/*
 * Answers overlap and ray questions about the physics world and keeps the matrix of layers that
 * collide. Each query first brings the world up to date through SyncForQueries, then lets Box2D
 * find candidate fixtures, and a callback filters them by trigger setting and layer before testing
 * or recording them. Results are colliders, not fixtures, so one with several pieces is listed
 * once. Changes to the matrix are followed by a refilter of the world, if there is one.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace hush {

namespace {

// One row per layer with one bit for each other layer; a set bit means the two collide. At first
// every pair does.
std::array<uint32_t, LayerMask::kLayerCount>& Matrix() {
  static std::array<uint32_t, LayerMask::kLayerCount> rows = [] {
    std::array<uint32_t, LayerMask::kLayerCount> r;
    r.fill(LayerMask::kEverything);
    return r;
  }();
  return rows;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount;
}

void Refilter() {
  // Layers can be set up before the engine exists; the matrix keeps the setting and there is no
  // world to refilter yet.
  if (!Engine::Exists()) return;
  if (PhysicsWorld* w = Engine::Get().FindService<PhysicsWorld>()) w->RefilterAll();
}

bool Passes(b2Fixture* f, const QueryFilter2D& filter) {
  auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
  if (!c) return false;
  if (f->IsSensor() && !filter.includeTriggers) return false;
  int layer = c->gameObject()->layer;
  // This reads the object's layer as it is now, while ContactRouter::ShouldCollide uses the layer
  // the fixture was built with. The range check comes first because shifting a 32-bit mask by 32
  // or more, or by a negative count, is undefined.
  return ValidLayer(layer) && ((filter.layerMask >> layer) & 1u);
}

// Collects the colliders whose shapes overlap a query shape.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& shape, const b2Transform& xf, const QueryFilter2D& filter,
               std::vector<Collider2D*>& out, bool firstOnly)
      : shape_(shape), xf_(xf), filter_(filter), out_(out), firstOnly_(firstOnly) {}

  bool ReportFixture(b2Fixture* f) override {
    if (!Passes(f, filter_)) return true;
    // The box query only offers candidates, so the shapes themselves are tested here.
    if (!b2TestOverlap(&shape_, 0, f->GetShape(), 0, xf_, f->GetBody()->GetTransform()))
      return true;
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (std::find(out_.begin(), out_.end(), c) == out_.end()) out_.push_back(c);
    // Returning false ends the query, so a caller that wants one collider stops at the first
    // match.
    return !firstOnly_;
  }

 private:
  const b2Shape& shape_;
  b2Transform xf_;
  QueryFilter2D filter_;
  std::vector<Collider2D*>& out_;
  bool firstOnly_;
};

int Overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter2D& filter,
            std::vector<Collider2D*>& out, bool firstOnly) {
  // Earlier contents are dropped, so the returned count covers this query alone.
  out.clear();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SyncForQueries();
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  OverlapQuery query(shape, xf, filter, out, firstOnly);
  world.Simulation().QueryAABB(&query, box);
  return static_cast<int>(out.size());
}

b2PolygonShape Box(glm::vec2 size) {
  b2PolygonShape box;
  // SetAsBox takes half extents. The lower limit keeps a flat box a valid polygon, and the sign of
  // a size is ignored: (-2, 0) gives half extents of 1 and b2_linearSlop.
  box.SetAsBox(std::max(0.5f * std::abs(size.x), b2_linearSlop),
               std::max(0.5f * std::abs(size.y), b2_linearSlop));
  return box;
}

class NearestRay : public b2RayCastCallback {
 public:
  explicit NearestRay(const QueryFilter2D& filter) : filter_(filter) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // To Box2D, -1 means to ignore this fixture and carry on with the ray unchanged.
    if (!Passes(f, filter_)) return -1.0f;
    hit.collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.fraction = fraction;
    // The ray is cut to this length, so the last hit recorded is the nearest: after one at 0.7,
    // one at 0.3 replaces it and nothing farther is reported.
    return fraction;  // only nearer hits from now on
  }
  RaycastHit2D hit;

 private:
  QueryFilter2D filter_;
};

}  // namespace

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // An invalid layer is reported as not ignored, although GetLayerCollisionMask gives it an empty
  // mask.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return ((Matrix()[layerA] >> layerB) & 1u) == 0;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto& m = Matrix();
  if (ignore) {
    // Both rows change together to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2
    // and bit 2 of row 5.
    m[layerA] &= ~(uint32_t{1} << layerB);
    m[layerB] &= ~(uint32_t{1} << layerA);
  } else {
    m[layerA] |= uint32_t{1} << layerB;
    m[layerB] |= uint32_t{1} << layerA;
  }
  Refilter();
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  return ValidLayer(layer) ? Matrix()[layer] : 0u;
}

void Physics2D::ResetLayerCollisions() {
  Matrix().fill(LayerMask::kEverything);
  Refilter();
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, const QueryFilter2D& filter) {
  std::vector<Collider2D*> out;
  b2CircleShape circle;
  // A negative radius is treated as 0, which tests a single point.
  circle.m_radius = std::max(radius, 0.0f);
  Overlap(circle, b2Transform(b2Vec2(center.x, center.y), b2Rot(0.0f)), filter, out, true);
  // This is the first match the query came across, not necessarily the one nearest to the centre.
  return out.empty() ? nullptr : out.front();
}

int Physics2D::OverlapCircleAll(glm::vec2 center, float radius, std::vector<Collider2D*>& out,
                                const QueryFilter2D& filter) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  return Overlap(circle, b2Transform(b2Vec2(center.x, center.y), b2Rot(0.0f)), filter, out, false);
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  const QueryFilter2D& filter) {
  std::vector<Collider2D*> out;
  b2PolygonShape box = Box(size);
  b2Transform xf(b2Vec2(center.x, center.y), b2Rot(angleDegrees * b2_pi / 180.0f));
  Overlap(box, xf, filter, out, true);
  return out.empty() ? nullptr : out.front();
}

int Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                             std::vector<Collider2D*>& out, const QueryFilter2D& filter) {
  b2PolygonShape box = Box(size);
  // Box2D takes radians, so 90 degrees becomes half of pi.
  b2Transform xf(b2Vec2(center.x, center.y), b2Rot(angleDegrees * b2_pi / 180.0f));
  return Overlap(box, xf, filter, out, false);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, const QueryFilter2D& filter) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SyncForQueries();
  b2Vec2 p(point.x, point.y);
  b2AABB box;
  // A box without extent gathers the fixtures whose bounds contain the point; TestPoint then
  // decides on the shape itself.
  box.lowerBound = p;
  box.upperBound = p;
  struct PointQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (!Passes(f, filter) || !f->TestPoint(p)) return true;
      found = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      return false;
    }
    QueryFilter2D filter;
    b2Vec2 p;
    Collider2D* found = nullptr;
  } query;
  query.filter = filter;
  query.p = p;
  world.Simulation().QueryAABB(&query, box);
  return query.found;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                const QueryFilter2D& filter) {
  float length = glm::length(direction);
  // A zero direction cannot be normalised, so it counts as no hit.
  if (length <= 0.0f || distance <= 0.0f) return {};
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SyncForQueries();
  // Only the heading of the direction matters; its length does not stretch the ray.
  glm::vec2 end = origin + direction / length * distance;
  NearestRay ray(filter);
  world.Simulation().RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  RaycastHit2D hit = ray.hit;
  // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a ray 8 units long is a
  // distance of 2.
  if (hit.collider) hit.distance = hit.fraction * distance;
  return hit;
}

}  // namespace hush
