#pragma once

/// The easing curves level decoration moves by: each maps a progress value (normally 0 to 1) to
/// an eased value, passing values outside 0 to 1 through the same formula.
class TweenScaleFunctions {
 public:
  /// A curve.
  using Function = float (*)(float);

  /// The curve families.
  enum class TypeScale : int { Linear = 0, QuadraticEase = 1, CubicEase = 2, QuarticEase = 3, QuinticEase = 4, SineEase = 5 };
  /// Where a family's curve eases.
  enum class TypeScaleMode : int { In = 0, Out = 1, InOut = 2 };
  /// Every curve by name.
  enum class TypeScaleFunctions : int {
    Linear = 0,
    QuadraticEaseIn = 1,
    QuadraticEaseOut = 2,
    QuadraticEaseInOut = 3,
    CubicEaseIn = 4,
    CubicEaseOut = 5,
    CubicEaseInOut = 6,
    QuarticEaseIn = 7,
    QuarticEaseOut = 8,
    QuarticEaseInOut = 9,
    QuinticEaseIn = 10,
    QuinticEaseOut = 11,
    QuinticEaseInOut = 12,
    SineEaseIn = 13,
    SineEaseOut = 14,
    SineEaseInOut = 15,
  };

  /// Pi over two, in single precision.
  static constexpr float halfPi = 1.57079632679f;

  static float Linear(float p);
  static float QuadraticEaseIn(float p);
  static float QuadraticEaseOut(float p);
  static float QuadraticEaseInOut(float p);
  static float CubicEaseIn(float p);
  static float CubicEaseOut(float p);
  static float CubicEaseInOut(float p);
  static float QuarticEaseIn(float p);
  static float QuarticEaseOut(float p);
  static float QuarticEaseInOut(float p);
  static float QuinticEaseIn(float p);
  static float QuinticEaseOut(float p);
  static float QuinticEaseInOut(float p);
  static float SineEaseIn(float p);
  static float SineEaseOut(float p);
  static float SineEaseInOut(float p);

  /// The curve of a family in a mode (Linear ignores the mode); Linear for a value outside the
  /// enumerations.
  static Function GetTweenScaleFunctions(TypeScale typeScale, TypeScaleMode scaleMode);
  /// The curve of that name; Linear for a value outside the enumeration.
  static Function GetTweenScaleFunctions(TypeScaleFunctions typeScale);
};
