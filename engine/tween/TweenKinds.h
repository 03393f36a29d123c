#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec4.hpp>
#include <variant>

namespace hush {

class Object;

/// What a tween record animates. Transform kinds act on their target game object's transform.
/// A new kind is an entry here and a row in the table of TweenKinds.cpp.
enum class TweenKind : uint8_t {
  Move,         // world position
  LocalMove,    // local position
  Rotate,       // world rotation, shortest way (from and to held as quaternions)
  LocalRotate,  // local rotation, shortest way
  Scale,        // local scale
  PunchScale,   // local scale shaken around its start and back (to holds the strength)
  Float,        // a value through a getter and a setter
  Vec2,
  Vec3,
  Vec4,
  Delay,     // nothing: a callback after a wait
  Sequence,  // a timeline of child records
};

/// Getter and setter of a generic tween's value.
template <class T>
struct TweenAccess {
  std::function<void(T)> set;  // first: the one called every frame
  std::function<T()> get;
};
/// The accessor of any generic tween kind (monostate for the kinds that need none).
using TweenAccessor = std::variant<std::monostate, TweenAccess<float>, TweenAccess<glm::vec2>,
                                   TweenAccess<glm::vec3>, TweenAccess<glm::vec4>>;

/// How a kind goes from its start value to its end value.
enum class TweenBlend : uint8_t {
  None,   // nothing to blend (delays, sequences)
  Lerp,   // straight
  Slerp,  // rotations as quaternions, the shortest way
  Punch,  // around the start and back to it: the end value is the start
};

/// A rotation packed in a tween value (x, y, z, w) and back.
inline glm::vec4 FromQuat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToQuat(glm::vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); }

/// One kind's way of reading and writing what it animates, every value packed in a vec4
/// (positions and scales in xyz, rotations as quaternions x, y, z, w, a float in x).
struct TweenKindOps {
  /// The current value, read when the tween begins. A getter may start tweens of its own.
  glm::vec4 (*read)(const TweenAccessor& access, Object* target);
  /// Writes a value.
  void (*write)(TweenAccessor& access, Object* target, glm::vec4 value);
  TweenBlend blend;
  /// The target is a game object whose transform is animated.
  bool transform;
};

/// The table row of a kind.
const TweenKindOps& OpsOf(TweenKind kind);

}  // namespace hush
