/*
 * Swings an object between two rotations. Start prepares the quaternions and easing curves through
 * OnValidate and picks a random direction and phase; Update then runs one leg at a time,
 * restarting the timer whenever it flips _move1.
 */
#include "game/props/Local2Rotation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

using namespace hush;

void Local2Rotation::Start() {
  OnValidate();
  _move1 = Random::Stream("looks").Value() > 0.5f;
  _timer = Random::Stream("looks").Range(0.0f, 1.0f);
  _renderer = gameObject()->GetComponentInChildren<Renderer>();
}

void Local2Rotation::OnValidate() {
  _targetRotation1 = glm::quat(glm::radians(rotation1));
  _targetRotation2 = glm::quat(glm::radians(rotation2));
  _tweenScaleFunctions1 = TweenScaleFunctions::GetTweenScaleFunctions(typeScaleRotation1, TweenScaleFunctions::TypeScaleMode::In);
  _tweenScaleFunctions2 = TweenScaleFunctions::GetTweenScaleFunctions(typeScaleRotation2, TweenScaleFunctions::TypeScaleMode::In);
}

void Local2Rotation::Update() {
  // _timer stands still while unseen, so the swing resumes where it stopped.
  if (!_renderer || !_renderer->isVisible()) return;
  const float dt = Time::deltaTime;
  if (_move1) {
    _timer += dt * speed1;
    t = _tweenScaleFunctions1(_timer);
    transform().localRotation = glm::slerp(_targetRotation1, _targetRotation2, std::clamp(t, 0.0f, 1.0f));
    // The rest is the timer's run past 1: with speed1 2 and wait2 0.1, a full leg lasts 1.1 / 2 =
    // 0.55 seconds.
    if (_timer > wait2 + 1.0f) {
      _move1 = false;
      _timer = 0.0f;
    }
  } else {
    _timer += dt * speed2;
    t = _tweenScaleFunctions2(_timer);
    transform().localRotation = glm::slerp(_targetRotation2, _targetRotation1, std::clamp(t, 0.0f, 1.0f));
    if (_timer > wait1 + 1.0f) {
      _move1 = true;
      _timer = 0.0f;
    }
  }
}
