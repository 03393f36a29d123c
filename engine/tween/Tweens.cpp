/*
 * Starts tweens as records in TweenManager and hands back handles that carry only an id. The
 * starting functions pack their end value into a glm::vec4 and go through Start, most of them by
 * way of two helpers, one for transforms and one for getter and setter pairs; extra settings are
 * then attached to the record by its id. Ending and asking use Find() instead of Get() and answer
 * 0 or false when there is no manager.
 */
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace hush::Tweens {
namespace {

// The record's target is the game object, not the transform, which is why KillTarget for a
// transform looks up the same object. A null transform starts nothing and gives an empty handle.
Tween StartTransform(TweenKind kind, Transform* transform, glm::vec4 to, float duration) {
  if (!transform) return {};
  return Tween(TweenManager::Get().Start(kind, transform->gameObject(), to, duration));
}

// Packs the quaternion as x, y, z, w, so whoever unpacks the end value must read w last. For
// example, 90 degrees about z alone gives about (0, 0, 0.707, 0.707).
glm::vec4 QuatFromEuler(glm::vec3 degrees) {
  glm::quat q(glm::radians(degrees));  // the same convention as Transform::SetEulerAngles
  return {q.x, q.y, q.z, q.w};
}

// The accessor is keyed by id, so it can be attached only after Start has made the record. Its
// setter comes first and its getter second, the reverse of the parameters here.
template <class T>
Tween StartValue(TweenKind kind, std::function<T()> getter, std::function<void(T)> setter,
                 glm::vec4 to, float duration, const Object* target) {
  TweenManager& m = TweenManager::Get();
  TweenId id = m.Start(kind, target, to, duration);
  m.SetAccessor(id, TweenAccess<T>{std::move(setter), std::move(getter)});
  return Tween(id);
}

}  // namespace

Tween Move(Transform* transform, glm::vec3 to, float duration) {
  return StartTransform(TweenKind::Move, transform, glm::vec4(to, 0.0f), duration);
}

Tween LocalMove(Transform* transform, glm::vec3 to, float duration) {
  return StartTransform(TweenKind::LocalMove, transform, glm::vec4(to, 0.0f), duration);
}

Tween Rotate(Transform* transform, glm::vec3 eulerDegrees, float duration) {
  return StartTransform(TweenKind::Rotate, transform, QuatFromEuler(eulerDegrees), duration);
}

Tween LocalRotate(Transform* transform, glm::vec3 eulerDegrees, float duration) {
  return StartTransform(TweenKind::LocalRotate, transform, QuatFromEuler(eulerDegrees), duration);
}

Tween Scale(Transform* transform, glm::vec3 to, float duration) {
  return StartTransform(TweenKind::Scale, transform, glm::vec4(to, 0.0f), duration);
}

Tween Scale(Transform* transform, float to, float duration) {
  return Scale(transform, glm::vec3(to), duration);
}

Tween PunchScale(Transform* transform, glm::vec3 strength, float duration, int vibrato,
                 float elasticity) {
  Tween t = StartTransform(TweenKind::PunchScale, transform, glm::vec4(strength, 0.0f), duration);
  // Serial 0 marks the empty handle a null transform gives; it has no record to take the punch
  // settings.
  if (t.Id().serial != 0) TweenManager::Get().SetPunch(t.Id(), vibrato, elasticity);
  return t;
}

// Only the first component carries the value: an end value of 5 is stored as (5, 0, 0, 0).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* target) {
  return StartValue<float>(TweenKind::Float, std::move(getter), std::move(setter),
                           glm::vec4(to, 0, 0, 0), duration, target);
}

Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
         float duration, const Object* target) {
  return StartValue<glm::vec2>(TweenKind::Vec2, std::move(getter), std::move(setter),
                               glm::vec4(to, 0, 0), duration, target);
}

Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration, const Object* target) {
  return StartValue<glm::vec3>(TweenKind::Vec3, std::move(getter), std::move(setter),
                               glm::vec4(to, 0), duration, target);
}

Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration, const Object* target) {
  return StartValue<glm::vec4>(TweenKind::Vec4, std::move(getter), std::move(setter), to, duration,
                               target);
}

// The wait is the tween's duration, not a start delay, and fn is its completion callback.
Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
  TweenManager& m = TweenManager::Get();
  TweenId id = m.Start(TweenKind::Delay, nullptr, glm::vec4(0.0f), seconds);
  if (realTime) m.SetUnscaled(id, true);
  m.AddOnComplete(id, std::move(fn));
  return Tween(id);
}

// Starts with duration 0 and grows as items are added. A child of 0.5 s with a 0.1 s delay and one
// loop, added at time 0, starts at 0.1 and stretches the sequence to 0.6 s.
Sequence CreateSequence() {
  return Sequence(TweenManager::Get().Start(TweenKind::Sequence, nullptr, glm::vec4(0.0f), 0.0f));
}

int Kill(TweenTag tag, bool complete) {
  auto* m = TweenManager::Find();
  return m ? m->KillTag(tag, complete) : 0;
}

int Complete(TweenTag tag) {
  return Kill(tag, true);
}

int KillTarget(const Object* target, bool complete) {
  auto* m = TweenManager::Find();
  return m ? m->KillTarget(target, complete) : 0;
}

// A null transform ends nothing; it is not passed on as a null target.
int KillTarget(const Transform* transform, bool complete) {
  return transform ? KillTarget(transform->gameObject(), complete) : 0;
}

int CompleteTarget(const Object* target) {
  return KillTarget(target, true);
}

int KillAll(bool complete) {
  auto* m = TweenManager::Find();
  return m ? m->KillAll(complete) : 0;
}

bool IsTweening(TweenTag tag) {
  auto* m = TweenManager::Find();
  return m && m->IsTweening(tag);
}

bool IsTweeningTarget(const Object* target) {
  auto* m = TweenManager::Find();
  return m && m->IsTweeningTarget(target);
}

int ActiveCount() {
  auto* m = TweenManager::Find();
  return m ? static_cast<int>(m->ActiveCount()) : 0;
}

}  // namespace hush::Tweens
