/*
 * Implements the easing curves and the two lookups that hand one out as a plain function pointer.
 * The quadratic to quintic curves share three power helpers that differ only in the exponent, and
 * the sine curves use cosine and sine directly. Both lookups index one table, either by name or by
 * family and mode, and fall back to Linear when the value is out of range.
 */
#include "game/props/TweenScaleFunctions.h"

#include <cmath>

namespace {
// The standard power easings of exponent n.
float PowIn(float p, int n) { return std::pow(p, static_cast<float>(n)); }
float PowOut(float p, int n) { return 1.0f - std::pow(1.0f - p, static_cast<float>(n)); }
// Two half-size curves joined at 0.5: with n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float PowInOut(float p, int n) {
  return 2.0f * p < 1.0f ? std::pow(2.0f * p, static_cast<float>(n)) / 2.0f
                         : 1.0f - std::pow(2.0f - 2.0f * p, static_cast<float>(n)) / 2.0f;
}
constexpr float kPi = 3.14159265359f;

using F = TweenScaleFunctions;
// The order must match the numbers of TypeScaleFunctions, with In, Out, InOut inside each family,
// because both lookups compute positions in it.
constexpr F::Function kByName[] = {
    F::Linear,           F::QuadraticEaseIn, F::QuadraticEaseOut, F::QuadraticEaseInOut,
    F::CubicEaseIn,      F::CubicEaseOut,    F::CubicEaseInOut,   F::QuarticEaseIn,
    F::QuarticEaseOut,   F::QuarticEaseInOut, F::QuinticEaseIn,   F::QuinticEaseOut,
    F::QuinticEaseInOut, F::SineEaseIn,      F::SineEaseOut,      F::SineEaseInOut,
};
constexpr int kCurveCount = static_cast<int>(sizeof kByName / sizeof kByName[0]);
}  // namespace

float TweenScaleFunctions::Linear(float p) { return p; }
float TweenScaleFunctions::QuadraticEaseIn(float p) { return PowIn(p, 2); }
float TweenScaleFunctions::QuadraticEaseOut(float p) { return PowOut(p, 2); }
float TweenScaleFunctions::QuadraticEaseInOut(float p) { return PowInOut(p, 2); }
float TweenScaleFunctions::CubicEaseIn(float p) { return PowIn(p, 3); }
float TweenScaleFunctions::CubicEaseOut(float p) { return PowOut(p, 3); }
float TweenScaleFunctions::CubicEaseInOut(float p) { return PowInOut(p, 3); }
float TweenScaleFunctions::QuarticEaseIn(float p) { return PowIn(p, 4); }
float TweenScaleFunctions::QuarticEaseOut(float p) { return PowOut(p, 4); }
float TweenScaleFunctions::QuarticEaseInOut(float p) { return PowInOut(p, 4); }
float TweenScaleFunctions::QuinticEaseIn(float p) { return PowIn(p, 5); }
float TweenScaleFunctions::QuinticEaseOut(float p) { return PowOut(p, 5); }
float TweenScaleFunctions::QuinticEaseInOut(float p) { return PowInOut(p, 5); }
float TweenScaleFunctions::SineEaseIn(float p) { return 1.0f - std::cos(p * halfPi); }
float TweenScaleFunctions::SineEaseOut(float p) { return std::sin(p * halfPi); }
float TweenScaleFunctions::SineEaseInOut(float p) { return (1.0f - std::cos(p * kPi)) / 2.0f; }

TweenScaleFunctions::Function TweenScaleFunctions::GetTweenScaleFunctions(TypeScale typeScale, TypeScaleMode scaleMode) {
  int family = static_cast<int>(typeScale);
  int mode = static_cast<int>(scaleMode);
  if (family <= 0 || family > static_cast<int>(TypeScale::SineEase) || mode < 0 || mode > 2) return Linear;
  // Skips Linear, then three entries per earlier family: CubicEase (2) with Out (1) gives 1 + 3 +
  // 1 = 5, CubicEaseOut.
  return kByName[1 + (family - 1) * 3 + mode];
}

TweenScaleFunctions::Function TweenScaleFunctions::GetTweenScaleFunctions(TypeScaleFunctions typeScale) {
  int i = static_cast<int>(typeScale);
  return i >= 0 && i < kCurveCount ? kByName[i] : Linear;
}
