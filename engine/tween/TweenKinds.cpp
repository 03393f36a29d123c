/*
 * Maps each tween kind to a read function, a write function, a blend mode and a flag, so that
 * values of different types can all be handled as a vec4. Transform kinds work directly on the
 * target's transform, and float and vector kinds go through the getter and setter in the accessor.
 * Delay and Sequence have nothing to animate. The table is indexed by kind, so its rows must
 * follow the enum; the static_assert checks their number, not their order.
 */
#include "engine/tween/TweenKinds.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace hush {
namespace {

// The cast is unchecked: target must be a non-null GameObject. Only the rows for transform kinds
// lead here.
Transform& TransformOf(Object* target) {
  return static_cast<GameObject*>(target)->transform();
}

// Stands in for a real reader so that rows without a value still hold a callable function.
glm::vec4 ReadNothing(const TweenAccessor&, Object*) {
  return glm::vec4(0.0f);
}
void WriteNothing(TweenAccessor&, Object*, glm::vec4) {}

// The fourth component is padding, dropped again on writing.
glm::vec4 ReadPosition(const TweenAccessor&, Object* t) {
  return glm::vec4(TransformOf(t).position(), 0.0f);
}
void WritePosition(TweenAccessor&, Object* t, glm::vec4 v) {
  TransformOf(t).SetPosition(glm::vec3(v));
}

glm::vec4 ReadLocalPosition(const TweenAccessor&, Object* t) {
  return glm::vec4(TransformOf(t).localPosition, 0.0f);
}
void WriteLocalPosition(TweenAccessor&, Object* t, glm::vec4 v) {
  TransformOf(t).localPosition = glm::vec3(v);
}

// A rotation fills all four components. Its rows use Slerp because mixing quaternions component by
// component does not keep them at unit length.
glm::vec4 ReadRotation(const TweenAccessor&, Object* t) {
  return FromQuat(TransformOf(t).rotation());
}
void WriteRotation(TweenAccessor&, Object* t, glm::vec4 v) {
  TransformOf(t).SetRotation(ToQuat(v));
}

glm::vec4 ReadLocalRotation(const TweenAccessor&, Object* t) {
  return FromQuat(TransformOf(t).localRotation);
}
void WriteLocalRotation(TweenAccessor&, Object* t, glm::vec4 v) {
  TransformOf(t).localRotation = ToQuat(v);
}

glm::vec4 ReadScale(const TweenAccessor&, Object* t) {
  return glm::vec4(TransformOf(t).localScale, 0.0f);
}
void WriteScale(TweenAccessor&, Object* t, glm::vec4 v) {
  TransformOf(t).localScale = glm::vec3(v);
}

// Generic values through their accessor; a record without one reads zero and writes nothing.
template <class T>
T Unpack(glm::vec4 v) {
  // A float travels in x and needs its own branch; the vector types are built from the vec4 and
  // drop the components they lack.
  if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else {
    return T(v);
  }
}
template <class T>
glm::vec4 Pack(T value) {
  // Must mirror Unpack: 3.0 becomes (3, 0, 0, 0), and Unpack takes x back out.
  if constexpr (std::is_same_v<T, float>) {
    return glm::vec4(value, 0.0f, 0.0f, 0.0f);
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return glm::vec4(value, 0.0f, 0.0f);
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return glm::vec4(value, 0.0f);
  } else {
    return value;
  }
}
template <class T>
glm::vec4 ReadValue(const TweenAccessor& access, Object*) {
  // get_if returns null when the accessor holds another type, so a mismatch reads as zero instead
  // of throwing; an empty getter does the same.
  auto* a = std::get_if<TweenAccess<T>>(&access);
  return a && a->get ? Pack<T>(a->get()) : glm::vec4(0.0f);
}
template <class T>
void WriteValue(TweenAccessor& access, Object*, glm::vec4 v) {
  if (auto* a = std::get_if<TweenAccess<T>>(&access); a && a->set) a->set(Unpack<T>(v));
}

// clang-format off
// In the order of TweenKind.
constexpr TweenKindOps kKinds[] = {
    /* Move        */ {ReadPosition,       WritePosition,       TweenBlend::Lerp,  true},
    /* LocalMove   */ {ReadLocalPosition,  WriteLocalPosition,  TweenBlend::Lerp,  true},
    /* Rotate      */ {ReadRotation,       WriteRotation,       TweenBlend::Slerp, true},
    /* LocalRotate */ {ReadLocalRotation,  WriteLocalRotation,  TweenBlend::Slerp, true},
    /* Scale       */ {ReadScale,          WriteScale,          TweenBlend::Lerp,  true},
    /* PunchScale  */ {ReadScale,          WriteScale,          TweenBlend::Punch, true},
    /* Float       */ {ReadValue<float>,     WriteValue<float>,     TweenBlend::Lerp, false},
    /* Vec2        */ {ReadValue<glm::vec2>, WriteValue<glm::vec2>, TweenBlend::Lerp, false},
    /* Vec3        */ {ReadValue<glm::vec3>, WriteValue<glm::vec3>, TweenBlend::Lerp, false},
    /* Vec4        */ {ReadValue<glm::vec4>, WriteValue<glm::vec4>, TweenBlend::Lerp, false},
    /* Delay       */ {ReadNothing,        WriteNothing,        TweenBlend::None,  false},
    /* Sequence    */ {ReadNothing,        WriteNothing,        TweenBlend::None,  false},
};
// clang-format on
static_assert(std::size(kKinds) == static_cast<size_t>(TweenKind::Sequence) + 1,
              "one row per kind");

}  // namespace

// The kind is not range-checked, so it must be one of the enum's values. The reference points into
// a constant table and stays valid.
const TweenKindOps& OpsOf(TweenKind kind) {
  return kKinds[static_cast<size_t>(kind)];
}

}  // namespace hush
