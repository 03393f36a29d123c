#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace hush {

/// A timeline of tweens, pauses and callbacks that plays, is tagged, killed and completed as one
/// tween. Build it in the frame it is made:
///
///     Tweens::Sequence().AppendInterval(6).AppendCallback(hide).AppendInterval(5)
///         .AppendCallback(show).SetId(this);
///
/// A tween put in a sequence leaves the manager's own list: the sequence's clock drives it, its
/// own clock setting and tag no longer count, and it ends with the sequence (a killed sequence
/// leaves it where it is; a completed one jumps it to its end). Its delay and duration are read
/// when it is added, so set them first. A child whose target is destroyed stops silently while
/// the rest of the sequence plays on.
class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : id_(id) {}

  /// Adds a tween (or, through AsTween, a sequence) after everything already in the sequence.
  Sequence& Append(Tween tween);
  /// Adds a tween starting at a time from the sequence's start, in seconds.
  Sequence& Insert(float atSeconds, Tween tween);
  /// Adds a pause after everything already in the sequence.
  Sequence& AppendInterval(float seconds);
  /// Adds a callback after everything already in the sequence.
  Sequence& AppendCallback(std::function<void()> fn);
  /// Adds a callback at a time from the sequence's start, in seconds.
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  /// See Tween::SetDelay.
  Sequence& SetDelay(float seconds);
  /// See Tween::SetUpdate; applies to the whole timeline.
  Sequence& SetUpdate(bool unscaled);
  /// See Tween::SetId.
  Sequence& SetId(TweenTag tag);
  /// See Tween::SetTarget: its destruction ends the whole sequence silently.
  Sequence& SetTarget(const Object* target);
  /// See Tween::OnComplete: runs after every item of the sequence has ended.
  Sequence& OnComplete(std::function<void()> fn);

  /// Whether the sequence still runs.
  bool IsActive() const { return AsTween().IsActive(); }
  /// Ends the sequence; with complete every item still to come jumps to its end (callbacks
  /// included, in timeline order) before the sequence's own callbacks.
  void Kill(bool complete = false) { AsTween().Kill(complete); }
  /// Kill(true).
  void Complete() { Kill(true); }
  /// Seconds of the timeline so far (delay excluded).
  float Duration() const { return AsTween().Duration(); }
  /// The sequence as a plain tween handle (to nest it in another sequence).
  Tween AsTween() const { return Tween(id_); }
  /// The record this handle names.
  TweenId Id() const { return id_; }

 private:
  TweenId id_;
};

}  // namespace hush
