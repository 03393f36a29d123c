#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace hush {

/// What a TweenAnimation animates on its own object's transform.
enum class TweenAnimationKind : uint8_t {
  Move,         // world position
  LocalMove,    // local position
  LocalRotate,  // local Euler angles in degrees
  Scale,        // local scale
  PunchScale,   // a shake of the local scale; endValue is the strength
};

/// A tween set up as designer data on a level object (a pulsing marker, a bobbing sign): it
/// plays when the object starts, or when told, and stops with the component.
class TweenAnimation : public Component {
 public:
  TweenAnimationKind kind = TweenAnimationKind::Scale;
  /// Position, Euler angles, scale or punch strength, by kind. Rotations turn the shortest way,
  /// so a swing should stay under 180 degrees.
  glm::vec3 endValue{1.0f};
  /// endValue is added to the value found when the animation first plays.
  bool relative = false;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  /// Cycles to play; -1 loops until stopped.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  /// Counts real seconds (runs while the time scale is 0).
  bool unscaled = false;
  /// Plays before the first frame.
  bool autoPlay = true;
  int punchVibrato = 10;
  float punchElasticity = 1.0f;

  void Start() override;
  void OnDestroy() override;

  /// Plays from the start: the value the object had when the animation first played.
  void Play();
  /// Stops where it is, or at its end with complete (running its end at once).
  void Stop(bool complete = false);
  /// Whether the animation is running (its delay included).
  bool isPlaying() const { return tween_.IsActive(); }

 private:
  glm::vec3 ReadValue() const;
  void WriteValue(glm::vec3 value);
  Tween tween_;
  glm::vec3 startValue_{0.0f};
  bool hasStart_ = false;
};

}  // namespace hush
