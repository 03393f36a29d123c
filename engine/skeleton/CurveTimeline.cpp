/*
 * Stores keyed values in flat arrays and interpolates between neighbouring keys. Adding a Bezier
 * key solves its ease into a table of evenly spaced samples, and Evaluate finds the segment,
 * reshapes the time fraction through that table and blends the values.
 */
#include "engine/skeleton/CurveTimeline.h"

#include <algorithm>

namespace hush {

namespace {

// One coordinate of a cubic whose end points are fixed at 0 and 1, so the first term vanishes and
// the last has weight 1.
float Bezier1D(float p1, float p2, float s) {
  float u = 1.0f - s;
  return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

// The ease's y at a given x: x(s) is monotonic once x1 and x2 lie in 0..1, so bisection finds s.
float SolveEase(float x1, float y1, float x2, float y2, float x) {
  float lo = 0.0f, hi = 1.0f;
  // Thirty halvings narrow s to about one part in a billion, beyond float precision for most
  // values.
  for (int i = 0; i < 30; ++i) {
    float mid = 0.5f * (lo + hi);
    if (Bezier1D(x1, x2, mid) < x)
      lo = mid;
    else
      hi = mid;
  }
  return Bezier1D(y1, y2, 0.5f * (lo + hi));
}

}  // namespace

void CurveTimeline::AddKey(float time, const float* values, CurveKind curve) {
  times_.push_back(time);
  values_.insert(values_.end(), values, values + width_);
  // A Bezier kind passed here has no control points and so no table; it is stored as Linear to
  // keep Evaluate from indexing with -1.
  curves_.push_back(curve == CurveKind::Bezier ? CurveKind::Linear : curve);
  bezierStart_.push_back(-1);
}

void CurveTimeline::AddBezierKey(float time, const float* values, float x1, float y1, float x2,
                                 float y2) {
  AddKey(time, values, CurveKind::Linear);
  x1 = std::clamp(x1, 0.0f, 1.0f);
  x2 = std::clamp(x2, 0.0f, 1.0f);
  curves_.back() = CurveKind::Bezier;
  bezierStart_.back() = static_cast<int>(bezier_.size());
  for (int i = 0; i < kBezierSamples; ++i) {
    bezier_.push_back(SolveEase(x1, y1, x2, y2, float(i) / float(kBezierSamples - 1)));
  }
}

void CurveTimeline::Evaluate(float time, float* out) const {
  const int n = KeyCount();
  if (n == 0) {
    std::fill(out, out + width_, 0.0f);
    return;
  }
  // Index of the last key at or before `time`.
  int i =
      static_cast<int>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
  if (i < 0) i = 0;
  const float* v0 = &values_[size_t(i) * width_];
  // Covers times before the first key and the last key, which has no successor. Past this test
  // time lies strictly between two keys, so the divisor below is positive even when other keys
  // share a time.
  if (i == n - 1 || time <= times_[i] || curves_[i] == CurveKind::Stepped) {
    std::copy(v0, v0 + width_, out);
    return;
  }
  const float* v1 = v0 + width_;
  float f = (time - times_[i]) / (times_[i + 1] - times_[i]);
  if (curves_[i] == CurveKind::Bezier) {
    const float* table = &bezier_[bezierStart_[i]];
    float p = f * float(kBezierSamples - 1);
    // With 17 samples, f = 0.5 gives p = 8 and reads sample 8 exactly. The cap at 15 keeps k + 1
    // inside the table if p rounds up to 16.
    int k = std::min(static_cast<int>(p), kBezierSamples - 2);
    float t = p - float(k);
    f = table[k] + (table[k + 1] - table[k]) * t;
  }
  for (int c = 0; c < width_; ++c) out[c] = v0[c] + (v1[c] - v0[c]) * f;
}

}  // namespace hush
