/*
 * Checks the component that plays a tween set up through its fields. One test lets it start by
 * itself and loop, then destroys it; the other starts it by hand and replays it midway. Fields are
 * set before the first step or Play call.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFrameRate.h"

namespace hush {
namespace {

TEST(TweenAnimationTest, PlaysOnStartLoopsAndStopsWithTheComponent) {
  TestHarness h;
  GameObject* marker = GameObject::Create("marker");
  auto* pulse = marker->AddComponent<TweenAnimation>();
  pulse->kind = TweenAnimationKind::Scale;
  pulse->endValue = glm::vec3(1.5f);
  pulse->duration = 0.5f;
  pulse->loops = -1;
  pulse->loopType = LoopType::Yoyo;
  // These 5.25 s are ten and a half cycles of 0.5 s, so the scale is caught between its two ends.
  h.Step(kFramesPerSecond * 5 + kFramesPerSecond / 4);
  EXPECT_TRUE(pulse->isPlaying());
  EXPECT_GT(marker->transform().localScale.x, 1.0f);
  EXPECT_LT(marker->transform().localScale.x, 1.5f);
  // A completed mission discards the component; the object stays and must stop changing.
  Destroy(pulse);
  // Gives the destruction a frame to take effect before the scale is sampled.
  h.Step(1);
  glm::vec3 left = marker->transform().localScale;
  h.Step(kFramesPerSecond);
  EXPECT_EQ(marker->transform().localScale, left);
  EXPECT_FALSE(Tweens::IsTweeningTarget(marker));
}

TEST(TweenAnimationTest, ReplayingARelativeAnimationStartsFromTheSamePlace) {
  TestHarness h;
  GameObject* sign = GameObject::Create("sign");
  sign->transform().localPosition = {2.0f, 0.0f, 0.0f};
  auto* bob = sign->AddComponent<TweenAnimation>();
  bob->kind = TweenAnimationKind::LocalMove;
  bob->endValue = {0.0f, 1.0f, 0.0f};
  bob->relative = true;
  bob->autoPlay = false;
  bob->Play();
  h.Step(kFramesPerSecond / 2);
  // Replaying puts the sign back at its first position. Otherwise the relative end would be
  // measured from midway, and the sign would finish above y = 1.
  bob->Play();
  EXPECT_EQ(sign->transform().localPosition, glm::vec3(2.0f, 0.0f, 0.0f));
  h.Step(kFramesPerSecond);
  EXPECT_EQ(sign->transform().localPosition, glm::vec3(2.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace hush
