#pragma once
#include <string>
#include <vector>

#include "engine/skeleton/CurveTimeline.h"

namespace hush {

class Skeleton;

/// Which bone property a bone timeline drives; values are relative to the setup pose.
enum class BoneProperty : unsigned char { Rotate, Translate, Scale };

/// One bone property over time.
struct BoneTimeline {
  int bone = -1;
  BoneProperty property = BoneProperty::Rotate;
  CurveTimeline curve;
};

/// A slot's tint over time (absolute, RGBA).
struct ColorTimeline {
  int slot = -1;
  CurveTimeline curve{4};
};

/// A slot's attachment key over time; each key holds until the next.
struct AttachmentTimeline {
  int slot = -1;
  std::vector<float> times;
  std::vector<int> keys;  // attachment key index, or -1 to show nothing
};

/// A named event keyed at a time of an animation, with its values.
struct EventKey {
  float time = 0.0f;
  int event = -1;  // index into the skeleton's events
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// A named animation: timelines that pose bones and slots, and events in time order.
class Animation {
 public:
  std::string name;
  float duration = 0.0f;
  std::vector<BoneTimeline> boneTimelines;
  std::vector<ColorTimeline> colorTimelines;
  std::vector<AttachmentTimeline> attachmentTimelines;
  std::vector<EventKey> events;  // sorted by time

  /// Poses the skeleton at `time` seconds into the animation. Bones should be in their setup
  /// pose first: rotations and translations add to it and scales multiply it.
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace hush
