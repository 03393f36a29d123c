#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTag.h"

namespace hush {

class Object;
class Transform;

/// Tweens, delayed calls and sequences of the current engine.
///
/// Every tween runs from the value it finds when its delay ends to the end value given here,
/// over `duration` seconds of game time (real time with SetUpdate(true)), with OutQuad easing
/// unless SetEase says otherwise. They all move once a frame in the Tweens stage (after
/// routines and delayed calls, before LateUpdate), in the order they were started; a tween
/// started in frame N has moved exactly `duration` seconds' worth in the frame whose clock is
/// `duration` later, and lands exactly on its end value there.
///
/// A tween on a transform targets its game object; any tween can SetTarget an object. Once the
/// target is destroyed the tween ends at its next step without a further change or callback,
/// so getters, setters and callbacks may capture the target's raw pointer.
///
/// Shortcuts for other values are a generic tween through a getter and a setter, with the
/// object that owns the value as target. A fade, as the UI adds it:
///
///     Tween Fade(Image* image, float alpha, float seconds) {
///       return Tweens::To([image] { return image->color.a; },
///                         [image](float a) { image->color.a = a; }, alpha, seconds, image);
///     }
///
/// Colours go through glm::vec4 (r, g, b, a); 2D anchored or scroll positions through
/// glm::vec2. Getters and setters run every frame, so keep them to a read and a write.
///
/// Each function returns a handle for chaining options (see Tween.h):
///
///     Tweens::Scale(&rect->transform(), 1.0f, 0.35f).SetEase(Ease::OutBack).SetDelay(0.1f)
///         .SetUpdate(true).SetId(this).OnComplete([this] { FinShow(); });
///
/// Views and panels tag what they start (SetId(this)) and Kill(this) before starting anew.
/// Designer-set tweens on level objects are TweenAnimation components.
namespace Tweens {

/// Moves the world position to `to`.
Tween Move(Transform* transform, glm::vec3 to, float duration);
/// Moves the local position to `to`.
Tween LocalMove(Transform* transform, glm::vec3 to, float duration);
/// Turns the world rotation to Euler angles in degrees, the shortest way.
Tween Rotate(Transform* transform, glm::vec3 eulerDegrees, float duration);
/// Turns the local rotation to Euler angles in degrees, the shortest way.
Tween LocalRotate(Transform* transform, glm::vec3 eulerDegrees, float duration);
/// Scales the local scale to `to`.
Tween Scale(Transform* transform, glm::vec3 to, float duration);
/// Scales the local scale uniformly to `to`.
Tween Scale(Transform* transform, float to, float duration);
/// Shakes the local scale around its start by up to `strength` per axis and brings it back to
/// the start: `vibrato` swings over the duration, each swing back past the start shortened by
/// `elasticity` (0: never below the start, 1: as far below as above).
Tween PunchScale(Transform* transform, glm::vec3 strength, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

/// A float from getter() to `to` through setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* target = nullptr);
/// A 2D vector (anchored position, scroll position...).
Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
         float duration, const Object* target = nullptr);
/// A 3D vector.
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration, const Object* target = nullptr);
/// A 4D vector or colour (r, g, b, a).
Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration, const Object* target = nullptr);

/// Calls fn after `seconds` of game time, or of real time with realTime (then it fires while
/// the time scale is 0). Tag it with SetId to cancel it with Kill; completing it calls fn now.
Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);

/// An empty sequence to fill with Append, Insert, AppendInterval and AppendCallback.
Sequence CreateSequence();

/// Ends every tween, delayed call and sequence with the tag; with complete each first jumps to
/// its end and runs its callbacks, in start order. Returns how many.
int Kill(TweenTag tag, bool complete = false);
/// Kill(tag, true).
int Complete(TweenTag tag);
/// Ends every tween whose target is the object (a transform's tweens target its game object).
int KillTarget(const Object* target, bool complete = false);
/// KillTarget for a transform's game object.
int KillTarget(const Transform* transform, bool complete = false);
/// KillTarget(target, true).
int CompleteTarget(const Object* target);
/// Ends every tween.
int KillAll(bool complete = false);
/// Whether anything with the tag runs (waiting in a delay counts).
bool IsTweening(TweenTag tag);
/// Whether anything targeting the object runs.
bool IsTweeningTarget(const Object* target);
/// Number of running tweens, delayed calls and sequences.
int ActiveCount();

}  // namespace Tweens
}  // namespace hush
