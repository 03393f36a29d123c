/*
 * Plays tween sequences frame by frame on a test harness and checks when their parts run. A
 * sequence lays intervals, callbacks and child tweens on one timeline, by appending at its end or
 * inserting at a given time, and the harness moves that timeline on. The tests cover timing, the
 * order of callbacks, killing with and without completion, a target destroyed midway, and delayed
 * calls found by tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFrameRate.h"

namespace hush {
namespace {

TEST(SequenceTest, IntervalsAndCallbacksFollowTheirTimeline) {
  TestHarness h;
  // A chat bubble: shown, hidden after 6 s, shown 5 s later, hidden for good 4 s after that.
  GameObject* bubble = GameObject::Create("bubble");
  bool ended = false;
  Sequence s = Tweens::CreateSequence()
                   .AppendInterval(6.0f)
                   .AppendCallback([bubble] { bubble->SetActive(false); })
                   .AppendInterval(5.0f)
                   .AppendCallback([bubble] { bubble->SetActive(true); })
                   .AppendInterval(4.0f)
                   .AppendCallback([bubble] { bubble->SetActive(false); })
                   .OnComplete([&] { ended = true; });
  // Callbacks take no time, so the length is the sum of the intervals: 6 + 5 + 4 = 15 s.
  EXPECT_FLOAT_EQ(s.Duration(), 15.0f);
  struct Check {
    int frame;
    bool active;
  };
  int frame = 0;
  // Each change is checked one frame before it is due and on the frame itself, such as frames 359
  // and 360 for the 6 s mark.
  for (Check c : {Check{6 * kFramesPerSecond - 1, true}, Check{6 * kFramesPerSecond, false},
                  Check{11 * kFramesPerSecond - 1, false}, Check{11 * kFramesPerSecond, true},
                  Check{15 * kFramesPerSecond - 1, true}, Check{15 * kFramesPerSecond, false}}) {
    // The table holds absolute frames but Step takes a count, so only the difference is stepped:
    // 359 first, then 1.
    h.Step(c.frame - frame);
    frame = c.frame;
    EXPECT_EQ(bubble->activeSelf(), c.active) << "at frame " << frame;
  }
  EXPECT_TRUE(ended);
  EXPECT_FALSE(s.IsActive());
}

TEST(SequenceTest, AppendedTweensPlayOneAfterAnotherAndInsertedOnesAtTheirTime) {
  TestHarness h;
  GameObject* go = GameObject::Create("cart");
  std::vector<std::string> done;
  Transform* t = &go->transform();
  Sequence s =
      Tweens::CreateSequence()
          .Append(Tweens::LocalMove(t, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
            done.push_back("x");
          }))
          .Append(Tweens::LocalMove(t, {1.0f, 1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
          .Insert(0.0f, Tweens::Scale(t, 2.0f, 0.5f).OnComplete([&] { done.push_back("scale"); }))
          .OnComplete([&] { done.push_back("sequence"); });
  // Two moves of 1 s end to end make 2 s. The inserted scale ends at 0.5 s, inside that span, and
  // adds nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children belong to the sequence
  h.Step(kFramesPerSecond / 2);
  EXPECT_EQ(t->localScale, glm::vec3(2.0f));
  EXPECT_GT(t->localPosition.x, 0.0f);
  EXPECT_LT(t->localPosition.x, 1.0f);
  h.Step(kFramesPerSecond / 2);
  EXPECT_EQ(t->localPosition.x, 1.0f);
  EXPECT_NEAR(t->localPosition.y, 0.0f, 1e-4f);
  h.Step(kFramesPerSecond / 2);
  EXPECT_NEAR(t->localPosition.y, 0.5f, 1e-4f);  // the second move began at 1 s from (1, 0)
  h.Step(kFramesPerSecond / 2);
  EXPECT_EQ(t->localPosition, glm::vec3(1.0f, 1.0f, 0.0f));
  // Callbacks come in order of end time: the scale at 0.5 s, the first move at 1 s, the whole
  // sequence at 2 s.
  EXPECT_EQ(done, (std::vector<std::string>{"scale", "x", "sequence"}));
}

TEST(SequenceTest, KilledSequenceCompletesTheRestInTimelineOrderOrStopsSilently) {
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    TestHarness h;
    GameObject* go = GameObject::Create("panel");
    std::vector<std::string> calls;
    int panel = 0;
    Tweens::CreateSequence()
        .AppendCallback([&] { calls.push_back("open"); })
        .Append(Tweens::LocalMove(&go->transform(), {0.0f, 5.0f, 0.0f}, 1.0f).OnComplete([&] {
          calls.push_back("moved");
        }))
        .AppendInterval(1.0f)
        .AppendCallback([&] { calls.push_back("late"); })
        .SetId(&panel)
        .OnComplete([&] { calls.push_back("end"); });
    h.Step(10);
    // The count is 1 because the sequence is killed as a single tween; its child and callbacks are
    // not counted.
    EXPECT_EQ(Tweens::Kill(&panel, complete), 1);
    std::vector<std::string> expected = {"open"};
    if (complete) expected = {"open", "moved", "late", "end"};
    EXPECT_EQ(calls, expected);
    // One line covers both runs: the panel stands exactly at 5 if the sequence was completed, and
    // short of it if it was stopped after 10 frames of a 60-frame move.
    EXPECT_EQ(go->transform().localPosition.y == 5.0f, complete);
    // Steps well past the 2 s timeline to show that nothing left over fires later.
    h.Step(kFramesPerSecond * 3);
    EXPECT_EQ(calls, expected);
  }
}

TEST(SequenceTest, AChildWhoseTargetIsDestroyedStopsWhileTheRestPlaysOn) {
  TestHarness h;
  GameObject* coin = GameObject::Create("coin");
  GameObject* other = GameObject::Create("other");
  int coinLanded = 0;
  bool ended = false;
  Tweens::CreateSequence()
      .Append(Tweens::LocalMove(&coin->transform(), {3.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
        ++coinLanded;
      }))
      .Insert(0.0f, Tweens::LocalMove(&other->transform(), {3.0f, 0.0f, 0.0f}, 1.0f))
      .OnComplete([&] { ended = true; });
  // The second move is inserted at 0, so both objects are halfway when the coin is destroyed.
  h.Step(kFramesPerSecond / 2);
  Destroy(coin);
  h.Step(kFramesPerSecond);
  EXPECT_EQ(coinLanded, 0);
  EXPECT_EQ(other->transform().localPosition.x, 3.0f);
  EXPECT_TRUE(ended);
}

TEST(SequenceTest, DelayedCallsAreCancelledByTagAndCompletedByTag) {
  TestHarness h;
  // The tags are the addresses of these locals. Their values play no part.
  int pool = 0, panel = 0;
  int returned = 0, opened = 0;
  Tweens::DelayedCall(
      1.0f, [&] { ++returned; }, true)
      .SetId(&pool);
  Tweens::DelayedCall(
      1.0f, [&] { ++opened; }, true)
      .SetId(&panel);
  h.Step(10);
  EXPECT_EQ(Tweens::Kill(&pool), 1);
  EXPECT_EQ(Tweens::Complete(&panel), 1);  // fires now, as a panel closing mid-opening needs
  EXPECT_EQ(opened, 1);
  // Both calls were due at 1 s, so two more seconds would reveal a cancelled call still firing or
  // a completed one firing twice.
  h.Step(kFramesPerSecond * 2);
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace hush
