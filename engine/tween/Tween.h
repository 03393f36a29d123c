#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTag.h"

namespace hush {

class Object;

/// Which record of the tween manager a handle names. The serial is unique for the whole run
/// (never reused, not even by a later engine), so a handle to a finished or killed tween is
/// detected as stale and never touches the record that took its slot.
struct TweenId {
  uint32_t index = 0;
  uint32_t serial = 0;  // 0: no tween
  bool operator==(const TweenId&) const = default;
};

/// How a looping tween starts each new cycle.
enum class LoopType : uint8_t {
  Restart,  // jumps back to the start value
  Yoyo,     // plays backwards, then forwards again
};

/// A light handle to a running tween, delayed call or sequence, returned by the Tweens
/// functions for chaining options: `Tweens::Move(t, p, 0.5f).SetEase(Ease::OutBack).SetId(this)`.
/// Set the options in the frame the tween is made (it reads its start value when its delay
/// ends, on its first update). Every call on a stale handle (the tween ended) does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  /// Easing curve (default OutQuad; punches default to Linear).
  Tween& SetEase(Ease ease);
  /// Seconds to wait before starting (on the tween's own clock).
  Tween& SetDelay(float seconds);
  /// Counts real seconds when true: runs on while the time scale is 0.
  Tween& SetUpdate(bool unscaled);
  /// The identifier Tweens::Kill and Tweens::Complete match (usually the owning view or panel).
  Tween& SetId(TweenTag tag);
  /// The object whose destruction ends the tween silently (no further change, no callback).
  /// Transform tweens target their game object already.
  Tween& SetTarget(const Object* target);
  /// Plays the tween `loops` times in a row (-1: until killed); completion callbacks run after
  /// the last cycle. Ignored for sequences.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Adds a callback run once when the tween reaches its end (also when completed early);
  /// several callbacks run in the order they were added.
  Tween& OnComplete(std::function<void()> fn);

  /// Whether the tween still runs (waiting in its delay counts as running).
  bool IsActive() const;
  /// Ends the tween; with complete it first jumps to its end value and runs its callbacks.
  void Kill(bool complete = false);
  /// Jumps to the end value, runs the callbacks and ends the tween.
  void Complete() { Kill(true); }
  /// Seconds of one cycle from start to end, delay excluded (0 for a stale handle).
  float Duration() const;
  /// The record this handle names.
  TweenId Id() const { return id_; }

 private:
  TweenId id_;
};

}  // namespace hush
