/*
 * Start ties the path to the object's starting pose, and SwitchLine prepares one segment at a
 * time: its ends, duration and heading. Update eases along that segment and calls SwitchLine when
 * its time is up, while LoopIndex folds the growing step counter into a point index. World
 * positions given while editing are stored through ToLocal.
 */
#include "game/props/LocalPointsMove.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

using namespace hush;

glm::vec3 LocalPointsMove::operator[](int i) const {
  const glm::vec3& p = points.at(static_cast<size_t>(i));
  if (started()) return _starPosition + _starRotation * p;
  return transform().position() + transform().rotation() * p;
}

void LocalPointsMove::SetPoint(int i, glm::vec3 local) { points.at(static_cast<size_t>(i)) = local; }

int LocalPointsMove::LoopIndex(int i) const {
  int count = numPoints();
  if (count <= 1) return 0;
  // The added count keeps negative steps in range: with 3 points, step -1 gives index 2.
  if (isClosed) return ((i % count) + count) % count;
  int a = count - 1;
  int b = 2 * a;
  int c = std::clamp(i - b * static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(b))), 0, b);
  // A triangle wave over the open path: with 3 points, steps 0 to 4 give 0, 1, 2, 1, 0.
  return a - std::abs(c - a);
}

void LocalPointsMove::Start() {
  // Captured before SwitchLine, which turns points into world positions through this pose.
  _starPosition = transform().position();
  _starRotation = transform().rotation();
  _tweenScaleFunctions = TweenScaleFunctions::GetTweenScaleFunctions(typeScaleMovement);
  if (points.size() >= 2) SwitchLine();
  _renderer = gameObject()->GetComponentInChildren<Renderer>();
}

void LocalPointsMove::SwitchLine() {
  if (points.empty()) return;
  _fromPosition = (*this)[LoopIndex(_indexMove)];
  _toPosition = (*this)[LoopIndex(_indexMove + 1)];
  _timer = 0.0f;
  float distance = glm::distance(_fromPosition, _toPosition);
  // Standing still (no speed) is an endless segment; two equal points a segment of no time.
  _duration = speedMove > 0.0f ? distance / speedMove : std::numeric_limits<float>::infinity();
  glm::vec3 travel = _toPosition - _fromPosition;
  // Facing along the travel in the level's plane: the object's x axis points where it goes.
  if (travel.x != 0.0f || travel.y != 0.0f) {
    // A segment without travel in the plane keeps the previous heading.
    _targetRotation = glm::angleAxis(std::atan2(travel.y, travel.x), glm::vec3(0.0f, 0.0f, 1.0f));
  }
  ++_indexMove;
}

void LocalPointsMove::Update() {
  if (points.size() < 2 || !_renderer || !_renderer->isVisible()) return;
  const float dt = Time::deltaTime;
  _timer += dt;
  // A segment of no time counts as finished instead of dividing by zero; an endless one stays at
  // progress 0.
  float progress = _duration > 0.0f ? _timer / _duration : 1.0f;
  float e = std::clamp(_tweenScaleFunctions(progress), 0.0f, 1.0f);
  transform().SetPosition(_fromPosition + (_toPosition - _fromPosition) * e);
  if (_timer > _duration) SwitchLine();
  if (rotation) {
    // The share of the remaining turn made this frame: damping 5 at 0.02 seconds gives a tenth.
    // The cap prevents overshoot.
    float share = std::clamp(rotationDamping * dt, 0.0f, 1.0f);
    transform().SetRotation(glm::normalize(glm::slerp(transform().rotation(), _targetRotation, share)));
  }
}

glm::vec3 LocalPointsMove::ToLocal(glm::vec3 world) const {
  // Reverses the current-pose mapping of operator[], then flattens the locked axes.
  glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  if (lockX) local.x = 0.0f;
  if (lockY) local.y = 0.0f;
  if (lockZ) local.z = 0.0f;
  return local;
}

void LocalPointsMove::AddSegment(glm::vec3 position) { points.push_back(ToLocal(position)); }

void LocalPointsMove::SplitSegment(glm::vec3 position, int segmentIndex) {
  int at = std::clamp(segmentIndex, 0, numPoints());
  points.insert(points.begin() + at, ToLocal(position));
}

void LocalPointsMove::DeleteSegment(int anchorIndex) {
  if (numPoints() <= 2 || anchorIndex < 0 || anchorIndex >= numPoints()) return;
  points.erase(points.begin() + anchorIndex);
}

void LocalPointsMove::MovePoint(int i, glm::vec3 position) {
  if (i < 0 || i >= numPoints()) return;
  points[static_cast<size_t>(i)] = ToLocal(position);
}
