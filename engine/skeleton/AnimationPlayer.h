#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

namespace hush {

class Skeleton;
class SkeletonData;

/// An event an animation passed, as subscribers receive it.
struct SkeletonEvent {
  std::string name;
  std::string animation;  // the animation that keyed it
  float time = 0.0f;      // its time inside that animation, seconds
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// Plays one animation of a skeleton at a time: the current animation by name with a loop flag,
/// its play head, and the events it passes.
class AnimationPlayer {
 public:
  /// A player for the animations of `data` (which must outlive it), with nothing playing.
  explicit AnimationPlayer(const SkeletonData* data = nullptr) : data_(data) {}

  /// Makes the named animation current from its start. Asking for the animation that is
  /// already current with the same loop flag leaves it running undisturbed. An unknown name
  /// logs an error and leaves the current animation as it is; returns false then.
  bool SetAnimation(std::string_view name, bool loop);
  /// Stops playing; the pose stays as last applied.
  void Clear();
  /// The current animation, or null.
  const Animation* Current() const { return current_; }
  /// Name of the current animation, empty when none.
  std::string_view CurrentName() const;
  /// Loop flag of the current animation.
  bool Loop() const { return loop_; }
  /// Seconds into the current animation (wrapped when looping, held at the end otherwise).
  float AnimationTime() const;
  /// Seconds played since the current animation started, loops included (a long-running loop
  /// is folded back by whole passes now and then).
  float TrackTime() const { return trackTime_; }
  /// Whether a non-looping animation has reached its end.
  bool IsComplete() const;
  /// Duration in seconds of the named animation, or 0 (and false from HasAnimation) when unknown.
  float GetDuration(std::string_view name) const;
  /// Whether the data has an animation of that name.
  bool HasAnimation(std::string_view name) const;

  /// Advances the play head by `deltaSeconds` times timeScale and raises every event passed,
  /// once per pass, in time order. A handler may change the animation; later events of the
  /// old one are then dropped.
  void Update(float deltaSeconds);
  /// Poses the skeleton: bones from the setup pose plus the current animation. Slot attachments
  /// and tints are set where the current animation keys them and otherwise hold what they
  /// last showed (a carried bird stays through a stun); Skeleton::SetSlotsToSetupPose puts
  /// them back.
  void Apply(Skeleton& skeleton);

  /// Raised for each event the play head passes.
  Event<const SkeletonEvent&> OnEvent;
  /// Speed of play; 0 freezes the animation.
  float timeScale = 1.0f;

 private:
  void RaiseEvents(float from, float to);

  const SkeletonData* data_;
  const Animation* current_ = nullptr;
  bool loop_ = false;
  float trackTime_ = 0.0f;
  bool started_ = false;  // whether events at time 0 have had their chance
  unsigned generation_ = 0;
};

}  // namespace hush
