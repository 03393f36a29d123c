/*
 * Walks an object along grid paths in x and y, leaving its z as it was. Each update counts down to
 * the next search and then moves by speed times elapsed time. A search fills path_ and sets
 * nextPoint_, the index of the point being walked to; moving raises that index, and the distance
 * queries read both. A search that fails leaves path_ empty, so the agent stands still until a
 * later one succeeds.
 */
#include "engine/nav/PathAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"

namespace hush {

namespace {

// Even facing away, a turning agent creeps on rather than stopping dead.
constexpr float kMinFacingSpeedFactor = 0.1f;
constexpr float kDirectionEpsilonUnits = 1e-5f;
constexpr float kGoldenFraction = 0.61803398875f;

// Agents made in the same frame would all search again in the same later frame; offsetting the
// first automatic search by a fixed fraction of the period per agent spreads the searches out
// without drawing from the game's random sequence. The fraction follows how many agents the
// engine made before this one, so objects of other kinds never shift it.
struct PathAgentCount : EngineService {
  uint64_t made = 0;
};

float NextSearchPhase() {
  uint64_t n = Engine::Get().Service<PathAgentCount>().made++;
  // Multiples of the golden fraction spread evenly whatever the count: n = 1, 2, 3 give about
  // 0.618, 0.236, 0.854. The modulo keeps the product small enough for a float to hold its
  // fraction.
  return std::fmod(static_cast<float>(n % 4096) * kGoldenFraction, 1.0f);
}

bool IsSet(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::vec2 RotateTowards(glm::vec2 from, glm::vec2 to, float maxRadians) {
  float a = std::atan2(from.y, from.x);
  float b = std::atan2(to.y, to.x);
  // Wraps the difference into -pi to pi so the turn goes the short way: from 170 to -170 degrees
  // is +20, not -340.
  float d = std::remainder(b - a, 2.0f * static_cast<float>(M_PI));
  if (std::abs(d) <= maxRadians) return to;
  float r = a + (d > 0.0f ? maxRadians : -maxRadians);
  return {std::cos(r), std::sin(r)};
}

}  // namespace

GridGraph* PathAgent::ResolveGraph() const {
  if (GridGraph* g = graph.Get()) return g;
  return GridGraph::Active();
}

glm::vec2 PathAgent::Forward() const {
  glm::vec3 axis =
      orientation == AgentOrientation::YAxisForward ? transform().up() : transform().right();
  glm::vec2 f(axis);
  float len = glm::length(f);
  return len > kDirectionEpsilonUnits ? f / len : glm::vec2(0.0f, 1.0f);
}

void PathAgent::Awake() { searchPhase_ = NextSearchPhase(); }

void PathAgent::OnEnable() {
  firstSearch_ = true;
  repathTimer_ = 0.0f;
  facing_ = Forward();
}

void PathAgent::OnDisable() {
  path_.Clear();
  nextPoint_ = 0;
  velocity_ = glm::vec2(0.0f);
}

void PathAgent::Update() {
  float dt = Time::deltaTime;
  if (canSearch) {
    repathTimer_ -= dt;
    // A repathRate of zero or less leaves only the first automatic search after enabling.
    if (firstSearch_ || (repathRate > 0.0f && repathTimer_ <= 0.0f)) SearchPath();
  }
  Move(dt);
}

void PathAgent::SearchPath() {
  onSearchPath.Invoke();
  // The first wait is half to one full period: with repathRate 2 and phase 0.236 it is about 1.24
  // seconds. This must read firstSearch_ before it is cleared.
  repathTimer_ = repathRate * (firstSearch_ ? 0.5f + 0.5f * searchPhase_ : 1.0f);
  firstSearch_ = false;
  path_.Clear();
  nextPoint_ = 0;
  if (!IsSet(destination)) return;
  GridGraph* g = ResolveGraph();
  if (!g) return;
  if (!g->isScanned()) g->Scan();
  if (!g->FindPath(transform().position(), destination, path_)) return;
  // The first point is where the agent stands.
  nextPoint_ = std::min<size_t>(1, path_.points.size());
}

float PathAgent::remainingDistance() const {
  if (path_.points.empty()) return 0.0f;
  glm::vec2 pos = transform().position2D();
  if (nextPoint_ >= path_.points.size()) return glm::length(path_.points.back() - pos);
  float d = glm::length(path_.points[nextPoint_] - pos);
  for (size_t i = nextPoint_ + 1; i < path_.points.size(); ++i) {
    d += glm::length(path_.points[i] - path_.points[i - 1]);
  }
  return d;
}

bool PathAgent::reachedEndOfPath() const {
  // An empty path has a remaining distance of 0, which would pass the comparison by itself.
  return hasPath() && remainingDistance() <= endReachedDistance;
}

bool PathAgent::reachedDestination() const {
  if (!IsSet(destination)) return false;
  return glm::length(glm::vec2(destination) - transform().position2D()) <= endReachedDistance;
}

void PathAgent::Teleport(glm::vec3 position) {
  transform().SetPosition(position);
  velocity_ = glm::vec2(0.0f);
  // Searches at once, whatever canSearch and the timer say, and only after the move, since the
  // path starts at the current position.
  SearchPath();
}

void PathAgent::Move(float seconds) {
  velocity_ = glm::vec2(0.0f);
  if (!canMove || isStopped || path_.points.empty() || seconds <= 0.0f) return;
  glm::vec3 here = transform().position();
  glm::vec2 pos(here);
  const glm::vec2 start = pos;

  float speed = std::max(maxSpeed, 0.0f);
  if (nextPoint_ < path_.points.size()) {
    glm::vec2 toNext = path_.points[nextPoint_] - pos;
    float len = glm::length(toNext);
    if (len > kDirectionEpsilonUnits) {
      glm::vec2 dir = toNext / len;
      facing_ = RotateTowards(facing_, dir, glm::radians(rotationSpeed) * seconds);
      // The dot product is the cosine of the angle left after this turn: 60 degrees off halves the
      // speed.
      if (slowWhenNotFacingTarget) speed *= std::max(glm::dot(facing_, dir), kMinFacingSpeedFactor);
    }
  }

  float budget = speed * seconds;
  // Distance left over at a point carries into the next segment, so corners cost no time. A
  // zero-length step takes the first branch, which keeps the division below from dividing by zero.
  while (budget > 0.0f && nextPoint_ < path_.points.size()) {
    glm::vec2 to = path_.points[nextPoint_] - pos;
    float len = glm::length(to);
    if (len <= budget) {
      pos = path_.points[nextPoint_];
      budget -= len;
      ++nextPoint_;
    } else {
      pos += to / len * budget;
      budget = 0.0f;
    }
  }
  if (pos == start) return;
  transform().SetPosition(glm::vec3(pos, here.z));
  velocity_ = (pos - start) / seconds;
  if (updateRotation) {
    float angle = std::atan2(facing_.y, facing_.x);
    // Angle 0 faces +x, while the up axis starts a quarter turn ahead.
    if (orientation == AgentOrientation::YAxisForward) angle -= 0.5f * static_cast<float>(M_PI);
    transform().SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
  }
}

}  // namespace hush
