/*
 * Turns a curve and a progress p into an eased value with one switch of closed formulas; no state
 * is kept, so a result depends on its arguments alone. In each family the Out form is the In form
 * turned around, out(p) = 1 - in(1 - p). An InOut form fits an In shape into the first half and an
 * Out shape into the second, with constants of its own for back and elastic. The power and bounce
 * families share the helpers below, and the rest is written out in the switch.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace hush {
namespace {

constexpr float kPi = 3.14159265358979f;
// Overshoot of the back curves: pulls back about 10 % before leaving, the usual amount.
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same share of each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// One elastic wobble every 0.3 of the curve (0.45 for in-out, stretched over two halves).
constexpr float kElasticPeriodRadians = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriodRadians = 2.0f * kPi / 4.5f;

// The result is 1 for n = 0 or less; the curves here pass 2 to 5.
float Pow(float p, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= p;
  return r;
}

float PowerIn(float p, int n) {
  return Pow(p, n);
}
float PowerOut(float p, int n) {
  return 1.0f - Pow(1.0f - p, n);
}
// Each half is stretched to its own 0..1 and scaled to half the height, so both meet at 0.5. With
// n = 2, p = 0.25 gives 0.5^2 * 0.5 = 0.125 and p = 0.75 gives 1 - 0.125 = 0.875.
float PowerInOut(float p, int n) {
  return p < 0.5f ? Pow(2.0f * p, n) * 0.5f : 1.0f - Pow(2.0f - 2.0f * p, n) * 0.5f;
}

// Four parabolic hops of falling height, the last one landing exactly on 1.
float BounceOut(float p) {
  // This is kSpan squared, which makes the first parabola reach 1 exactly at p = 1 / kSpan; change
  // one and the hops no longer join.
  constexpr float kStiffness = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (p < 1.0f / kSpan) return kStiffness * p * p;
  if (p < 2.0f / kSpan) {
    // Centres p on the hop, whose edges lie 0.5 / kSpan away and add 0.25 to the low point 0.75,
    // so it starts and ends at 1. For p = 0.5 the result is 0.015625 + 0.75 = 0.765625.
    p -= 1.5f / kSpan;
    return kStiffness * p * p + 0.75f;
  }
  if (p < 2.5f / kSpan) {
    p -= 2.25f / kSpan;
    return kStiffness * p * p + 0.9375f;
  }
  p -= 2.625f / kSpan;
  return kStiffness * p * p + 0.984375f;
}

}  // namespace

// p is not clamped, so the polynomial curves run on beyond 0..1. A value outside the enum matches
// no case and returns p unchanged.
float EaseCurve(Ease ease, float p) {
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::InQuad:
      return p * p;
    case Ease::OutQuad:
      return OutQuadCurve(p);
    case Ease::InOutQuad:
      return PowerInOut(p, 2);
    case Ease::InCubic:
      return PowerIn(p, 3);
    case Ease::OutCubic:
      return PowerOut(p, 3);
    case Ease::InOutCubic:
      return PowerInOut(p, 3);
    case Ease::InQuart:
      return PowerIn(p, 4);
    case Ease::OutQuart:
      return PowerOut(p, 4);
    case Ease::InOutQuart:
      return PowerInOut(p, 4);
    case Ease::InQuint:
      return PowerIn(p, 5);
    case Ease::OutQuint:
      return PowerOut(p, 5);
    case Ease::InOutQuint:
      return PowerInOut(p, 5);
    case Ease::InSine:
      return 1.0f - std::cos(p * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(p * kPi * 0.5f);
    case Ease::InOutSine:
      return (1.0f - std::cos(p * kPi)) * 0.5f;
    // The exponential curves never reach their ends on their own: pin them.
    case Ease::InExpo:
      // Only the low end is pinned: p = 0 would give 2^-10, about 0.001, while p = 1 gives 2^0,
      // exactly 1.
      return p <= 0.0f ? 0.0f : std::exp2(10.0f * p - 10.0f);
    case Ease::OutExpo:
      return p >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * p);
    case Ease::InOutExpo:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      return p < 0.5f ? std::exp2(20.0f * p - 10.0f) * 0.5f
                      : (2.0f - std::exp2(10.0f - 20.0f * p)) * 0.5f;
    case Ease::InCirc:
      // fmax stops a p slightly past the end from making the root's argument negative, which would
      // yield NaN.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - p * p));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (p - 1.0f) * (p - 1.0f)));
    case Ease::InOutCirc: {
      float q = 2.0f * p;
      return p < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - q * q))) * 0.5f
                      : (std::sqrt(std::fmax(0.0f, 1.0f - (q - 2.0f) * (q - 2.0f))) + 1.0f) * 0.5f;
    }
    case Ease::InBack:
      return p * p * ((kBackOvershoot + 1.0f) * p - kBackOvershoot);
    case Ease::OutBack: {
      float q = p - 1.0f;
      return 1.0f + q * q * ((kBackOvershoot + 1.0f) * q + kBackOvershoot);
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      float q = 2.0f * p;
      if (p < 0.5f) return q * q * ((c + 1.0f) * q - c) * 0.5f;
      // q now runs from -1 to 0, so the cubic part vanishes at the end and leaves 2 * 0.5 = 1.
      q -= 2.0f;
      return (q * q * ((c + 1.0f) * q + c) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      // The extra 0.75 is a quarter wave (0.75 * 2 pi / 3 = pi / 2): the sine is -1 at p = 1 and
      // the leading minus turns that into 1.
      return -std::exp2(10.0f * p - 10.0f) * std::sin((10.0f * p - 10.75f) * kElasticPeriodRadians);
    case Ease::OutElastic:
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      return std::exp2(-10.0f * p) * std::sin((10.0f * p - 0.75f) * kElasticPeriodRadians) + 1.0f;
    case Ease::InOutElastic: {
      if (p <= 0.0f) return 0.0f;
      if (p >= 1.0f) return 1.0f;
      // At p = 0.5 the phase is -1.125 * 2 pi / 4.5 = -pi / 2, so wave is -1 and both branches
      // give 0.5.
      float wave = std::sin((20.0f * p - 11.125f) * kElasticInOutPeriodRadians);
      return p < 0.5f ? -std::exp2(20.0f * p - 10.0f) * wave * 0.5f
                      : std::exp2(10.0f - 20.0f * p) * wave * 0.5f + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - BounceOut(1.0f - p);
    case Ease::OutBounce:
      return BounceOut(p);
    case Ease::InOutBounce:
      return p < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * p)) * 0.5f
                      : (1.0f + BounceOut(2.0f * p - 1.0f)) * 0.5f;
  }
  return p;
}

// The names must stay in enum order. A curve added without a name leaves a null entry at the end
// instead of failing to compile.
const char* EaseName(Ease ease) {
  static const char* const kNames[kEaseCount] = {
      "Linear",     "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",  "OutCubic",
      "InOutCubic", "InQuart",   "OutQuart",   "InOutQuart",   "InQuint",  "OutQuint",
      "InOutQuint", "InSine",    "OutSine",    "InOutSine",    "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace hush
