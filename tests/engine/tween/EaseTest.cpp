/*
 * Compares the listed easing curves with values worked out by hand at three inputs: 0, 0.5 and 1.
 * One loop runs over the table, so a new curve needs only a new row.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace hush {
namespace {

struct EaseCase {
  Ease ease;
  // Expected result at input 0.5. An Out curve mirrors its In curve: InCubic gives 0.5 cubed,
  // 0.125, and OutCubic 1 - 0.125 = 0.875.
  float atHalf;
};

// Values at 0.5 worked out by hand from the textbook equations.
// clang-format off
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},     {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},   {Ease::InOutQuint, 0.5f},
    {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},  {Ease::InOutSine, 0.5f},
    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},  {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};
// clang-format on

TEST(EaseTest, EveryCurveStartsAtZeroPassesItsMidpointAndEndsAtOne) {
  // A fatal check: with a row missing, the loop below would pass without ever trying that curve.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(kEaseCount))
      << "a curve is missing from the table";
  for (const EaseCase& c : kCases) {
    // Names the curve in a failure message, since the checks below share their lines between
    // curves.
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace hush
