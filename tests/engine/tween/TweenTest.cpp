/*
 * Checks single tweens from creation to completion, stepping a test harness by whole frames so
 * that values can be predicted for a given frame. A tween reads its start value, moves once per
 * frame between Update and LateUpdate, and calls back when it ends. The tests also cover pausing
 * and time scale, ending tweens by handle, tag or target, loops, and handles that outlive their
 * tween. Each harness is local to its test or loop pass, so tweens don't leak from one case into
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFrameRate.h"

namespace hush {
namespace {

// 60 frames of the harness's fixed 1/60 s step make one second.

// A value owned by a component, as a UI widget owns its fill amount.
class Gauge : public Component {
 public:
  float value = 0.0f;
};

TEST(TweenTest, MoveLandsExactlyOnItsEndAtItsDurationWithOutQuadByDefault) {
  TestHarness h;
  GameObject* go = GameObject::Create("box");
  go->transform().localPosition = {1.0f, 2.0f, 0.0f};
  GameObject* parent = GameObject::Create("room");
  parent->transform().localPosition = {10.0f, 0.0f, 0.0f};
  GameObject* child = GameObject::Create("lamp", &parent->transform());
  int completed = 0;
  Tweens::Move(&go->transform(), {5.0f, -2.0f, 0.25f}, 1.0f).OnComplete([&] { ++completed; });
  // The lamp starts at the room's position, x = 10, and the target is in world space. Three
  // quarters of the way to 14 is therefore 13.
  Tweens::Move(&child->transform(), {14.0f, 2.0f, 0.0f}, 1.0f);

  h.Step(kFramesPerSecond / 2);
  // Out-quad covers three quarters of the way in half the time.
  EXPECT_NEAR(go->transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(child->transform().position().x, 13.0f, 1e-4f);

  // Stops at frame 59, one short of the end, so that the next single step must be the one that
  // completes the move.
  h.Step(kFramesPerSecond / 2 - 1);
  EXPECT_NE(go->transform().position(), glm::vec3(5.0f, -2.0f, 0.25f));
  EXPECT_EQ(completed, 0);

  h.Step(1);
  EXPECT_EQ(go->transform().position(), glm::vec3(5.0f, -2.0f, 0.25f));
  EXPECT_NEAR(child->transform().position().x, 14.0f, 1e-5f);  // a world move under a parent
  EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-5f);
  EXPECT_EQ(completed, 1);

  // Another second shows that a finished tween neither calls back again nor stays in the active
  // count.
  h.Step(kFramesPerSecond);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Samples the value in Update and in LateUpdate of the same frame.
class Probe : public Component {
 public:
  GameObject* watched = nullptr;
  float inUpdate = 0.0f, inLateUpdate = 0.0f;
  void Update() override { inUpdate = watched->transform().localPosition.x; }
  void LateUpdate() override { inLateUpdate = watched->transform().localPosition.x; }
};

TEST(TweenTest, TweensMoveOncePerFrameBetweenUpdateAndLateUpdate) {
  TestHarness h;
  GameObject* go = GameObject::Create("box");
  auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
  probe->watched = go;
  // Sixty units in 60 frames at a linear rate is one unit per frame, so the position counts how
  // many times the tween has moved.
  Tweens::LocalMove(&go->transform(), {60.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  h.Step(1);
  // Update still sees the value of the frame before and LateUpdate sees the new one: 0 and 1 in
  // the first frame, 1 and 2 in the second.
  EXPECT_FLOAT_EQ(probe->inUpdate, 0.0f);
  EXPECT_NEAR(probe->inLateUpdate, 1.0f, 1e-4f);
  h.Step(1);
  EXPECT_NEAR(probe->inUpdate, 1.0f, 1e-4f);
  EXPECT_NEAR(probe->inLateUpdate, 2.0f, 1e-4f);
}

TEST(TweenTest, StartDelayWaitsThenStartsFromWhereTheValueIsThen) {
  TestHarness h;
  GameObject* go = GameObject::Create("door");
  Tweens::LocalMove(&go->transform(), {3.0f, 0.0f, 0.0f}, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear);
  h.Step(kFramesPerSecond / 4);
  go->transform().localPosition.x = 1.0f;  // moved by game code during the delay
  h.Step(kFramesPerSecond / 4);
  // The delay has just run out at frame 30, and the value set by game code still stands.
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 1.0f);
  h.Step(kFramesPerSecond / 4);
  // Half of the 0.5 s move has passed, from 1 towards 3, which gives 2. A start value read at
  // creation would have given 1.5.
  EXPECT_NEAR(go->transform().localPosition.x, 2.0f, 1e-4f);
  h.Step(kFramesPerSecond / 4);
  EXPECT_EQ(go->transform().localPosition.x, 3.0f);
}

TEST(TweenTest, ZeroTimeScaleFreezesScaledTweensButNotUnscaledOnesOrRealTimeCalls) {
  TestHarness h;
  GameObject* scaled = GameObject::Create("scaled");
  GameObject* unscaled = GameObject::Create("unscaled");
  Tweens::LocalMove(&scaled->transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  Tweens::LocalMove(&unscaled->transform(), {1.0f, 0.0f, 0.0f}, 1.0f).SetUpdate(true);
  int realCalls = 0, gameCalls = 0;
  // The last argument makes this call run on real time; the one below it follows the time scale.
  Tweens::DelayedCall(
      0.5f, [&] { ++realCalls; }, true);
  Tweens::DelayedCall(0.5f, [&] { ++gameCalls; });
  Time::timeScale = 0.0f;

  h.Step(kFramesPerSecond);
  EXPECT_EQ(scaled->transform().localPosition.x, 0.0f);
  EXPECT_EQ(unscaled->transform().localPosition.x, 1.0f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(gameCalls, 0);

  Time::timeScale = 1.0f;
  // The scaled tween and call made no progress while frozen, so they need their full time from
  // here. One second covers both.
  h.Step(kFramesPerSecond);
  EXPECT_EQ(scaled->transform().localPosition.x, 1.0f);
  EXPECT_EQ(gameCalls, 1);
  EXPECT_EQ(realCalls, 1);
}

TEST(TweenTest, AFullScreenOverlayFreezesEveryTweenAndNothingJumpsAfterwards) {
  TestHarness h;
  GameObject* go = GameObject::Create("card");
  // The tween ignores the time scale, so what holds it still below is the scene pause itself.
  Tweens::LocalMove(&go->transform(), {1.0f, 0.0f, 0.0f}, 1.0f)
      .SetUpdate(true)
      .SetEase(Ease::Linear);
  h.Step(kFramesPerSecond / 2);
  h.engine().SetScenePaused(true);
  h.Step(kFramesPerSecond * 5);
  EXPECT_NEAR(go->transform().localPosition.x, 0.5f, 1e-4f);
  h.engine().SetScenePaused(false);
  h.Step(1);
  // Only one frame's worth is added after the pause. Had the five paused seconds counted, the move
  // would already be at its end.
  EXPECT_NEAR(go->transform().localPosition.x, 0.5f + 1.0f / kFramesPerSecond, 1e-4f);
}

TEST(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnceInStartOrder) {
  TestHarness h;
  int tag = 0;
  std::vector<GameObject*> objects;
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    objects.push_back(GameObject::Create("item" + std::to_string(i)));
    // Durations of 1, 2 and 3 s leave all three tweens unfinished after 10 frames, so the kill has
    // to complete each of them.
    Tweens::LocalMove(&objects[i]->transform(), {5.0f, 0.0f, 0.0f}, 1.0f + i)
        .SetId(&tag)
        .OnComplete([&order, i] { order.push_back(i); });
  }
  h.Step(10);
  EXPECT_TRUE(Tweens::IsTweening(&tag));
  EXPECT_EQ(Tweens::Kill(&tag, true), 3);
  for (GameObject* go : objects) EXPECT_EQ(go->transform().localPosition.x, 5.0f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(Tweens::IsTweening(&tag));
  // Steps past the longest duration to show that no callback runs a second time.
  h.Step(kFramesPerSecond * 4);
  EXPECT_EQ(order.size(), 3u);
}

TEST(TweenTest, KillWithoutCompleteLeavesTheValueAndCallsNothing) {
  TestHarness h;
  GameObject* go = GameObject::Create("item");
  int completed = 0;
  Tweens::LocalMove(&go->transform(), {5.0f, 0.0f, 0.0f}, 1.0f).SetId(go).OnComplete([&] {
    ++completed;
  });
  // The delayed call shares its tag with the move, so one kill stops both and returns 2.
  Tweens::DelayedCall(0.5f, [&] { ++completed; }).SetId(go);
  h.Step(10);
  float reached = go->transform().localPosition.x;
  EXPECT_GT(reached, 0.0f);
  EXPECT_EQ(Tweens::Kill(go), 2);
  h.Step(kFramesPerSecond * 2);
  EXPECT_EQ(go->transform().localPosition.x, reached);
  EXPECT_EQ(completed, 0);
}

TEST(TweenTest, KillingByTagInsideACompletionCallbackCompletesTheOthersOnce) {
  TestHarness h;
  int view = 0;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int aDone = 0, bDone = 0, callDone = 0;
  // Declared outside the callback so that the new tween can still be checked after the callback
  // returns.
  Tween restarted;
  Tweens::LocalMove(&a->transform(), {1.0f, 0.0f, 0.0f}, 0.5f).SetId(&view).OnComplete([&] {
    ++aDone;
    // Runs while the tween of a is itself completing. It finishes the tween of b, whose callback
    // kills the same tag again, and the delayed call. Each counter must still end at 1.
    Tweens::Kill(&view, true);
    // What a view does next: start afresh under the same tag; the kill above must spare it.
    restarted = Tweens::LocalMove(&a->transform(), {0.0f, 0.0f, 0.0f}, 1.0f).SetId(&view);
  });
  Tweens::LocalMove(&b->transform(), {2.0f, 0.0f, 0.0f}, 2.0f).SetId(&view).OnComplete([&] {
    ++bDone;
    Tweens::Kill(&view, true);  // nested: must not complete anything twice
  });
  Tweens::DelayedCall(3.0f, [&] { ++callDone; }).SetId(&view);

  // Only the 0.5 s move runs out by now. The others were due at 2 s and 3 s, so their counts of 1
  // can come only from the kill.
  h.Step(kFramesPerSecond / 2);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(callDone, 1);
  EXPECT_EQ(b->transform().localPosition.x, 2.0f);
  EXPECT_TRUE(restarted.IsActive());
  // Long enough for the restarted move to bring a back to 0 and to pass the times at which the
  // killed tweens were due.
  h.Step(kFramesPerSecond * 3);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(callDone, 1);
  EXPECT_EQ(a->transform().localPosition.x, 0.0f);
}

TEST(TweenTest, DestroyedTargetEndsItsTweensSilently) {
  TestHarness h;
  GameObject* box = GameObject::Create("box");
  auto* gauge = GameObject::Create("gauge")->AddComponent<Gauge>();
  int completed = 0;
  Tweens::LocalMove(&box->transform(), {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
  // The setter captures the raw pointer: the target guards it.
  Tweens::To([gauge] { return gauge->value; }, [gauge](float v) { gauge->value = v; }, 1.0f, 1.0f,
             gauge)
      .OnComplete([&] { ++completed; });
  h.Step(kFramesPerSecond / 2);
  // The target passed to To is what this lookup goes by; the tween has no tag.
  EXPECT_TRUE(Tweens::IsTweeningTarget(gauge));
  EXPECT_GT(gauge->value, 0.0f);
  Destroy(box);
  // Destroys the owning object rather than the component, and the tween aimed at the component
  // must end all the same.
  Destroy(gauge->gameObject());
  h.Step(kFramesPerSecond);
  EXPECT_EQ(completed, 0);
  // The tweens must be gone altogether, not merely silent.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenTest, KillByTargetCompletesOnlyThatTargetsTweens) {
  TestHarness h;
  auto* fill = GameObject::Create("fill")->AddComponent<Gauge>();
  auto* other = GameObject::Create("other")->AddComponent<Gauge>();
  // Passes the gauge as the target as well as capturing it, so that CompleteTarget can tell the
  // two tweens apart.
  auto tweenOf = [](Gauge* g, float to) {
    return Tweens::To([g] { return g->value; }, [g](float v) { g->value = v; }, to, 1.0f, g);
  };
  tweenOf(fill, 0.3f);
  tweenOf(other, 0.8f);
  h.Step(5);
  // Completing puts the exact end value in place at once, after only 5 of 60 frames.
  EXPECT_EQ(Tweens::CompleteTarget(fill), 1);
  EXPECT_EQ(fill->value, 0.3f);
  EXPECT_LT(other->value, 0.8f);
  EXPECT_TRUE(Tweens::IsTweeningTarget(other));
}

TEST(TweenTest, PunchScaleShakesAroundTheStartAndComesBackToIt) {
  struct Case {
    int vibrato;
    float elasticity;
    bool swingsBelowStart;
  };
  // The first two cases differ only in vibrato, and the first and last only in elasticity. With
  // elasticity 0 the scale must not dip below its start.
  for (Case c : {Case{10, 1.0f, true}, Case{1, 1.0f, true}, Case{10, 0.0f, false}}) {
    SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
    TestHarness h;
    GameObject* item = GameObject::Create("item");
    item->transform().localScale = {2.0f, 2.0f, 1.0f};
    Tweens::PunchScale(&item->transform(), glm::vec3(0.15f, 0.15f, 0.0f), 0.5f, c.vibrato,
                       c.elasticity);
    float highest = 2.0f, lowest = 2.0f;
    // Runs 29 of the punch's 30 frames and leaves the last for the exact check of the return.
    for (int f = 0; f < kFramesPerSecond / 2 - 1; ++f) {
      h.Step(1);
      glm::vec3 s = item->transform().localScale;
      EXPECT_EQ(s.x, s.y);
      EXPECT_EQ(s.z, 1.0f);  // no strength on z
      highest = std::max(highest, s.x);
      lowest = std::min(lowest, s.x);
    }
    EXPECT_GT(highest, 2.05f);
    // The punch adds at most its strength to the start: 2 + 0.15 = 2.15, with a little room for
    // rounding.
    EXPECT_LE(highest, 2.15f + 1e-5f);
    if (c.swingsBelowStart) {
      EXPECT_LT(lowest, 1.98f);
    } else {
      EXPECT_GE(lowest, 2.0f - 1e-6f);
    }
    h.Step(1);
    EXPECT_EQ(item->transform().localScale, glm::vec3(2.0f, 2.0f, 1.0f));
  }
}

TEST(TweenTest, RotationTurnsTheShortestWay) {
  TestHarness h;
  GameObject* lever = GameObject::Create("lever");
  lever->transform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
  Tweens::LocalRotate(&lever->transform(), {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
  h.Step(kFramesPerSecond / 2);
  // Half way through the 20 degrees across zero, not through 180.
  glm::vec3 axis = lever->transform().localRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  // Compares a turned axis instead of Euler angles, since one rotation can be written with several
  // angles, such as 0 and 360. The long way round would put x at -1 here.
  EXPECT_NEAR(axis.x, 1.0f, 1e-4f);
  EXPECT_NEAR(axis.y, 0.0f, 1e-4f);
  h.Step(kFramesPerSecond / 2);
  axis = lever->transform().localRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(axis.x, std::cos(glm::radians(10.0f)), 1e-5f);
  EXPECT_NEAR(axis.y, std::sin(glm::radians(10.0f)), 1e-5f);
}

TEST(TweenTest, GenericTweensCarryVectorsAndColours) {
  TestHarness h;
  glm::vec2 anchored{0.0f, -400.0f};
  glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};
  // The getter supplies the start value and the setter writes each step. Both refer to locals,
  // which must outlive the steps below.
  Tweens::To([&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, glm::vec2(0.0f), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
             glm::vec4(1.0f, 0.0f, 0.0f, 0.9f), 1.0f)
      .SetEase(Ease::Linear);
  h.Step(kFramesPerSecond / 2);
  EXPECT_NEAR(anchored.y, -200.0f, 1e-2f);
  EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
  // Every channel moves on its own: alpha goes from 0 towards 0.9 and is at 0.45 halfway, while
  // green falls from 1 to 0.5.
  EXPECT_NEAR(colour.a, 0.45f, 1e-4f);
  h.Step(kFramesPerSecond / 2);
  EXPECT_EQ(anchored, glm::vec2(0.0f));
  EXPECT_EQ(colour, glm::vec4(1.0f, 0.0f, 0.0f, 0.9f));
}

TEST(TweenTest, LoopsRestartOrYoyoAndCompleteAfterTheLastCycle) {
  struct Case {
    LoopType type;
    int loops;
    // Value after the last cycle. An even number of yoyo cycles ends back at the start, an odd
    // number at the far end.
    float atEnd;
  };
  // Linear from 0 to 1 over 1 s per cycle.
  for (Case c : {Case{LoopType::Restart, 3, 1.0f}, Case{LoopType::Yoyo, 2, 0.0f},
                 Case{LoopType::Yoyo, 3, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops);
    TestHarness h;
    float value = 0.0f;
    int completed = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completed; });
    h.Step(kFramesPerSecond + kFramesPerSecond / 4);
    // At 1.25 s the second cycle is a quarter done. Restart is at 0.25 on a new climb, while yoyo
    // is coming back down at 0.75.
    EXPECT_NEAR(value, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-3f);
    h.Step(kFramesPerSecond / 4);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // Frame 90 has been reached, and this stops one frame before the end. For three loops that is
    // 180 - 90 - 1 = 89 steps, to frame 179.
    h.Step(kFramesPerSecond * c.loops - kFramesPerSecond * 3 / 2 - 1);
    EXPECT_EQ(completed, 0);
    h.Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, c.atEnd);
  }
}

TEST(TweenTest, StaleHandlesNeverReachTheTweenThatReusedTheirSlot) {
  TestHarness h;
  GameObject* go = GameObject::Create("box");
  Tween first = Tweens::LocalMove(&go->transform(), {1.0f, 0.0f, 0.0f}, 0.1f);
  h.Step(kFramesPerSecond);
  EXPECT_FALSE(first.IsActive());
  Tween second = Tweens::LocalMove(&go->transform(), {2.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_EQ(first.Id().index, second.Id().index);  // the pool reused the slot
  // Everything done through the old handle must be ignored. If this kill got through, the second
  // tween would end at once with x at 2.
  first.Kill(true);
  first.SetDelay(5.0f).SetEase(Ease::InBounce);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.Duration(), 1.0f);
  EXPECT_NE(go->transform().localPosition.x, 2.0f);
  h.Restart();
  Tween fresh = Tweens::DelayedCall(1.0f, [] {});
  // The index is the same again after the restart, so the index alone can't tell an old handle
  // from a new one.
  EXPECT_EQ(fresh.Id().index, second.Id().index);
  EXPECT_FALSE(second.IsActive());  // a handle from the previous engine
  EXPECT_TRUE(fresh.IsActive());
}

// At 60 Hz a second of float frame steps lands just past 1.0; at other rates it falls just
// short, and the tween must still end in the frame its duration is reached, not one later.
TEST(TweenTest, AOneSecondMoveEndsOnTimeAtOtherFrameRates) {
  for (int rate : {50, 30, 144}) {
    SCOPED_TRACE(std::to_string(rate) + " Hz");
    TestHarness h({.fixedDelta = 1.0f / static_cast<float>(rate)});
    GameObject* go = GameObject::Create("box");
    int completed = 0;
    Tweens::Move(&go->transform(), {3.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
    // At 50 Hz this is 49 steps of 0.02 s, after which the move must still be running. The next
    // step completes it.
    h.Step(rate - 1);
    EXPECT_EQ(completed, 0);
    h.Step(1);
    EXPECT_EQ(completed, 1) << "complete on step " << rate;
    EXPECT_EQ(go->transform().position().x, 3.0f);
  }
}

// A completion callback that asks its own handle must hear that the tween has ended, whether
// the tween ran out, was completed or was completed by tag.
TEST(TweenTest, ATweensOwnHandleReadsInactiveInsideItsCompletionCallback) {
  TestHarness h;
  GameObject* go = GameObject::Create("box");
  std::vector<bool> seen;
  // Three ways to end the same tween: by letting time pass, through its handle and by its tag.
  const std::function<void(Tween&)> finishes[] = {
      [&](Tween&) { h.Step(kFramesPerSecond); },
      [](Tween& t) { t.Complete(); },
      [&](Tween&) { Tweens::Complete(go); },
  };
  for (const auto& finish : finishes) {
    Tween t = Tweens::LocalMove(&go->transform(), {1.0f, 0.0f, 0.0f}, 0.5f).SetId(go);
    // Set in a separate statement because the callback asks the handle t, which has to exist
    // first. It captures t by reference, which holds as the tween is finished within the same
    // pass.
    t.OnComplete([&seen, &t] { seen.push_back(t.IsActive()); });
    h.Step();
    finish(t);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
}

// A tagged tween whose target went this frame is over, even before the next tween pass drops
// it: killing or completing by tag neither counts it nor calls its callback.
TEST(TweenTest, KillAndCompleteByTagIgnoreTweensWhoseTargetDied) {
  TestHarness h;
  int tag = 0;
  // Both modes must behave alike here: completing may not call back for a dead target any more
  // than a plain kill does.
  for (bool complete : {false, true}) {
    GameObject* go = GameObject::Create("box");
    int completed = 0;
    Tweens::LocalMove(&go->transform(), {1.0f, 0.0f, 0.0f}, 1.0f).SetId(&tag).OnComplete([&] { ++completed; });
    h.Step();
    Destroy(go);
    h.Step();  // destroyed at the end of this frame, after its tweens moved
    EXPECT_EQ(Tweens::Kill(&tag, complete), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tweens::IsTweening(&tag));
  }
}

}  // namespace
}  // namespace hush
