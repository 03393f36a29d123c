/*
 * Turns the component's fields into one tween on its own transform. Play ends the previous tween,
 * restores or records the start value, creates the tween for the kind and then sets its options.
 * ReadValue and WriteValue must handle the same property for each kind, because later plays write
 * back what the first one read.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace hush {

void TweenAnimation::Start() {
  if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() {
  // The tween targets the game object, which may outlive this component.
  Stop();
}

glm::vec3 TweenAnimation::ReadValue() const {
  Transform& t = transform();
  switch (kind) {
    case TweenAnimationKind::Move:
      return t.position();
    case TweenAnimationKind::LocalMove:
      return t.localPosition;
    case TweenAnimationKind::LocalRotate:
      return t.localEulerAngles();
    case TweenAnimationKind::Scale:
    case TweenAnimationKind::PunchScale:
      return t.localScale;
  }
  return glm::vec3(0.0f);
}

void TweenAnimation::WriteValue(glm::vec3 value) {
  Transform& t = transform();
  switch (kind) {
    case TweenAnimationKind::Move:
      t.SetPosition(value);
      break;
    case TweenAnimationKind::LocalMove:
      t.localPosition = value;
      break;
    case TweenAnimationKind::LocalRotate:
      t.SetLocalEulerAngles(value);
      break;
    case TweenAnimationKind::Scale:
    case TweenAnimationKind::PunchScale:
      t.localScale = value;
      break;
  }
}

void TweenAnimation::Play() {
  // Must come first: once tween_ is overwritten, the old tween could no longer be stopped through
  // it and would compete for the same property.
  Stop();
  // Every play starts from the same place, so replays of a relative animation do not drift.
  if (hasStart_) {
    WriteValue(startValue_);
  } else {
    // Recorded once per component, so moving the object later does not change where a replay
    // begins.
    startValue_ = ReadValue();
    hasStart_ = true;
  }
  Transform* t = &transform();
  // A relative Move from (1, 0, 0) with endValue (0, 2, 0) ends at (1, 2, 0). A punch takes a
  // strength, not a destination, so relative has no effect on it.
  glm::vec3 end =
      relative && kind != TweenAnimationKind::PunchScale ? startValue_ + endValue : endValue;
  switch (kind) {
    case TweenAnimationKind::Move:
      tween_ = Tweens::Move(t, end, duration);
      break;
    case TweenAnimationKind::LocalMove:
      tween_ = Tweens::LocalMove(t, end, duration);
      break;
    case TweenAnimationKind::LocalRotate:
      tween_ = Tweens::LocalRotate(t, end, duration);
      break;
    case TweenAnimationKind::Scale:
      tween_ = Tweens::Scale(t, end, duration);
      break;
    case TweenAnimationKind::PunchScale:
      tween_ = Tweens::PunchScale(t, end, duration, punchVibrato, punchElasticity);
      break;
  }
  // A punch keeps its own default curve, and the ease field is ignored.
  if (kind != TweenAnimationKind::PunchScale) tween_.SetEase(ease);
  tween_.SetDelay(delay).SetUpdate(unscaled).SetLoops(loops, loopType).SetId(this);
}

void TweenAnimation::Stop(bool complete) {
  tween_.Kill(complete);
}

}  // namespace hush
