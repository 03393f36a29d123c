#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"
#include "tests/engine/skeleton/MiniSkeleton.h"

namespace hush {
namespace {

struct EventLog {
  std::vector<std::string> fired;  // "name@time/int"
  explicit EventLog(SkeletonRig& rig) {
    rig.Player().OnEvent.Subscribe([this](const SkeletonEvent& e) {
      fired.push_back(e.name + "@" + std::to_string(e.time).substr(0, 3) + "/" +
                      std::to_string(e.intValue));
    });
  }
};

TEST(AnimationPlayer, SameNameAndLoopKeepsRunningOtherwiseRestarts) {
  SkeletonRig rig(MiniSkeleton());
  ASSERT_TRUE(rig.SetAnimation("walk", true));
  rig.Update(0.3f);
  rig.SetAnimation("walk", true);  // what a per-frame caller does
  rig.SetLoop(true);
  rig.SetAnimationName("walk");
  EXPECT_NEAR(rig.Player().TrackTime(), 0.3f, 1e-6f);

  rig.SetAnimation("walk", false);  // a changed loop flag is a new request
  EXPECT_FLOAT_EQ(rig.Player().TrackTime(), 0.0f);

  rig.Update(0.3f);
  LogCapture log;
  EXPECT_FALSE(rig.SetAnimation("fly", true));  // unknown: logged, current one untouched
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(rig.AnimationName(), "walk");
  EXPECT_NEAR(rig.Player().TrackTime(), 0.3f, 1e-6f);
}

TEST(AnimationPlayer, DurationsByName) {
  SkeletonRig rig(MiniSkeleton());
  EXPECT_FLOAT_EQ(rig.GetDuration("walk"), 1.0f);
  EXPECT_FLOAT_EQ(rig.GetDuration("wave"), 2.0f);
  EXPECT_FLOAT_EQ(rig.GetDuration("fade"), 0.5f);
  EXPECT_FLOAT_EQ(rig.GetDuration("nope"), 0.0f);
}

TEST(AnimationPlayer, NonLoopingHoldsItsLastPose) {
  SkeletonRig rig(MiniSkeleton());
  rig.SetAnimation("wave", false);
  rig.Update(5.0f);
  EXPECT_TRUE(rig.Player().IsComplete());
  EXPECT_NEAR(rig.GetSkeleton().Bones()[MiniSkeleton()->FindBone("arm")].rotation, 180.0f, 1e-4f);
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("arm"), "hand");
  rig.Update(1.0f);
  EXPECT_NEAR(rig.GetSkeleton().Bones()[MiniSkeleton()->FindBone("arm")].rotation, 180.0f, 1e-4f);
  // Asking for it again while it holds does not restart it either.
  rig.SetAnimation("wave", false);
  EXPECT_TRUE(rig.Player().IsComplete());
}

TEST(AnimationPlayer, EventsFireOncePerPassAcrossLoopBoundaries) {
  SkeletonRig rig(MiniSkeleton());
  EventLog log(rig);
  rig.SetAnimation("walk", true);  // events at 0 (int 1) and 0.5 (int 7), duration 1
  // Quarter steps land exactly on the events: each fires on arrival, never again on leaving.
  std::vector<std::string> expected[] = {{"step@0.0/1"}, {"step@0.5/7"}, {}, {"step@0.0/1"}, {}};
  for (const auto& fired : expected) {
    log.fired.clear();
    rig.Update(0.25f);
    EXPECT_EQ(log.fired, fired) << rig.Player().TrackTime();
  }
  rig.Update(0.1f);  // 1.35
  rig.Update(0.4f);  // 1.75 passes 1.5
  EXPECT_EQ(log.fired, (std::vector<std::string>{"step@0.5/7"}));
  rig.Update(0.35f);  // 2.1 passes the loop start
  EXPECT_EQ(log.fired.back(), "step@0.0/1");
  EXPECT_EQ(log.fired.size(), 2u);
  log.fired.clear();
  rig.Update(2.0f);  // 2.1 -> 4.1: two whole passes in one frame, in order
  EXPECT_EQ(log.fired,
            (std::vector<std::string>{"step@0.5/7", "step@0.0/1", "step@0.5/7", "step@0.0/1"}));
  log.fired.clear();
  // Many small frames over a loop: each event exactly once per pass.
  for (int i = 0; i < 100; ++i) rig.Update(0.01f);
  EXPECT_EQ(log.fired, (std::vector<std::string>{"step@0.5/7", "step@0.0/1"}));
}

TEST(AnimationPlayer, NonLoopingEventsFireOnceAndAHandlerMaySwitchAnimation) {
  SkeletonRig rig(MiniSkeleton());
  std::vector<std::string> fired;
  rig.Player().OnEvent.Subscribe([&](const SkeletonEvent& e) {
    fired.push_back(e.animation);
    rig.SetAnimation("wave", false);  // drops the rest of walk's events this frame
  });
  rig.SetAnimation("walk", false);
  rig.Update(3.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"walk"}));
  EXPECT_EQ(rig.AnimationName(), "wave");
  rig.SetAnimation("walk", false);
  fired.clear();
  rig.Player().OnEvent.Clear();
  EventLog log(rig);
  rig.Update(3.0f);
  rig.Update(3.0f);
  EXPECT_EQ(log.fired.size(), 2u);
}

TEST(AnimationPlayer, KeyedSlotsHoldUntilKeyedAgainOrReset) {
  SkeletonRig rig(MiniSkeleton());
  const int body = MiniSkeleton()->FindSlot("body");
  rig.SetAnimation("fade", false);
  rig.Update(0.5f);
  EXPECT_FLOAT_EQ(rig.GetSkeleton().Slots()[body].color.a, 0.0f);
  rig.SetAnimation("walk", true);  // walk keys no slot: the faded body stays faded
  rig.Update(0.1f);
  EXPECT_FLOAT_EQ(rig.GetSkeleton().Slots()[body].color.a, 0.0f);
  rig.SetSlotsToSetupPose();
  rig.Update(0.1f);
  EXPECT_FLOAT_EQ(rig.GetSkeleton().Slots()[body].color.a, 1.0f);
}

}  // namespace
}  // namespace hush
