#pragma once
#include <string>
#include <vector>

namespace hush {

class Skeleton;

/// How a key moves on to the next one.
enum class CurveKind : unsigned char { Linear, Stepped, Bezier };

/// Keys of one to four floats over time, each segment linear, stepped or a cubic Bezier ease.
/// Bezier eases are sampled once at load, so evaluating a key costs a table lookup.
class CurveTimeline {
 public:
  /// Samples kept per Bezier segment; 17 keeps the error far below a pixel at phone size.
  static constexpr int kBezierSamples = 17;

  /// An empty timeline of `width` values per key (1 to 4).
  explicit CurveTimeline(int width = 1) : width_(width) {}
  /// Appends a key; keys must come in increasing time.
  void AddKey(float time, const float* values, CurveKind curve);
  /// Appends a key whose segment to the next key follows the ease (x1, y1, x2, y2) from (0,0) to
  /// (1,1); x1 and x2 are clamped to 0..1 so the ease is a function of time.
  void AddBezierKey(float time, const float* values, float x1, float y1, float x2, float y2);
  /// The values at `time`; before the first key the first key holds, after the last the last.
  void Evaluate(float time, float* out) const;
  /// Number of keys.
  int KeyCount() const { return static_cast<int>(times_.size()); }
  /// Time of the last key, 0 when empty.
  float LastTime() const { return times_.empty() ? 0.0f : times_.back(); }

 private:
  int width_;
  std::vector<float> times_;
  std::vector<float> values_;
  std::vector<CurveKind> curves_;
  std::vector<int> bezierStart_;  // index into bezier_, or -1
  std::vector<float> bezier_;
};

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
