#pragma once
#include <vector>

namespace hush {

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

}  // namespace hush
