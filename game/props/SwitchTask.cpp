/*
 * Tweens a task part to its end pose on Complete and back to the pose recorded in Awake on Reset.
 * Both go through AnimateTo, where the position, scale and rotation flags choose which parts of
 * the pose move.
 */
#include "game/props/SwitchTask.h"

#include "engine/tween/Tweens.h"

void SwitchTask::Awake() {
  localPositionStart = transform().localPosition;
  localScaleStart = transform().localScale;
  localRotationStart = transform().localEulerAngles();
}

void SwitchTask::Complete() { AnimateTo(localPositionEnd, localScaleEnd, localRotationEnd); }

void SwitchTask::Reset() { AnimateTo(localPositionStart, localScaleStart, localRotationStart); }

void SwitchTask::AnimateTo(glm::vec3 toPosition, glm::vec3 toScale, glm::vec3 toRotation) {
  hush::Transform* t = &transform();
  // Task panels animate in real seconds, as the panels themselves do.
  if (position) hush::Tweens::LocalMove(t, toPosition, duration).SetUpdate(true);
  if (scale) hush::Tweens::Scale(t, toScale, duration).SetUpdate(true);
  if (rotation) hush::Tweens::LocalRotate(t, toRotation, duration).SetUpdate(true);
}
