#pragma once
#include <cstdint>

namespace hush {

/// Easing curves of a tween: how its progress (0 at the start, 1 at the end) maps to the share
/// of the way travelled. Back and elastic overshoot, so values can leave 0..1 in between; every
/// curve gives exactly 0 at 0 and exactly 1 at 1.
// clang-format off
enum class Ease : uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Number of curves in Ease.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The curve every tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The default curve's formula, shared by the table of curves and the inline shortcut below.
inline constexpr float OutQuadCurve(float p) {
  return p * (2.0f - p);
}

/// The eased value of progress p from the table of curves.
float EaseCurve(Ease ease, float p);

/// The eased value of progress p (p is used as given; tweens pass 0..1). The default curve is
/// worked out inline: most tweens use it, and running tweens call this every frame.
inline float EaseValue(Ease ease, float p) {
  return ease == Ease::OutQuad ? OutQuadCurve(p) : EaseCurve(ease, p);
}

/// The curve's name as written in code ("OutQuad"), for logs and test messages.
const char* EaseName(Ease ease);

}  // namespace hush
