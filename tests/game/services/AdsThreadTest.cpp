#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "FakeAdService.h"
#include "engine/ads/AdServiceHost.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/testing/TestHarness.h"
#include "game/services/AdsController.h"

using namespace hush;

// Events fired from another thread while the frame loop runs and makes requests: every handler
// and callback runs on the main thread, in arrival order. Run under the asan and tsan presets.
TEST(AdsThreads, EventsFromAnotherThreadAreHandledOnTheFrameLoopInArrivalOrder) {
  constexpr int kRounds = 400;
  TestHarness h;
  auto owned = std::make_unique<FakeAdService>();
  FakeAdService* fake = owned.get();
  h.engine().Service<AdServiceHost>().Install(std::move(owned));
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsController>();
  h.Step();
  fake->rewardedReady = true;

  // Each round: some failures, then a success; the last round ends on three failures, so the
  // counter ends at 3 only if the events were handled in the order they were fired.
  std::atomic<bool> done{false};
  std::thread sdk([&] {
    for (int round = 0; round < kRounds; ++round) {
      for (int i = 0; i < round % 4; ++i) fake->InterstitialLoadFailed();
      fake->InterstitialLoaded();
      fake->RewardReceived();
      fake->RewardedHidden();
      if (round % 16 == 0) std::this_thread::yield();
    }
    for (int i = 0; i < 3; ++i) fake->RewardedLoadFailed();
    done = true;
  });

  const auto mainThread = std::this_thread::get_id();
  int paid = 0, notPaid = 0;
  bool offMainThread = false;
  while (!done.load()) {
    ads->ShowRewardedInterstitialAd(
        [&] {
          offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
          ++paid;
        },
        [&](AdNoReward) {
          offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
          ++notPaid;
        });
    h.Step();
  }
  sdk.join();
  fake->RewardedHidden();  // ends the request still open when the thread stopped, after the grace
  h.StepSeconds(AdsController::kLateRewardGraceSeconds + 0.1f);
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(ads->retryAttempt, 3);
  EXPECT_EQ(paid + notPaid, fake->rewardedShows) << "every request ends exactly once";
  EXPECT_LE(paid, kRounds);
}

// The whole path headless: the local network's worker thread, the hand-off, the house ad that
// pauses the scene and plays for its length in frames, the reward, and the reload after it.
TEST(AdsThreads, RewardedHouseAdWatchedHeadlessPaysOnceAndLoadsTheNext) {
  for (bool lockstep : {true, false}) {
    SCOPED_TRACE(lockstep ? "lockstep" : "free running");
    TestHarness h;
    LocalAdNetworkOptions o;
    o.isReachable = [] { return true; };
    o.rewardedSeconds = 3.0f;
    o.lockstep = lockstep;
    AdServiceHost& host = h.engine().Service<AdServiceHost>();
    host.Install(std::make_unique<LocalAdNetwork>(o));
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsController>();
    ASSERT_TRUE(h.StepUntil([&] { return ads->IsRewardedAdReady(); }, 120));

    int paid = 0, notPaid = 0;
    ads->ShowRewardedInterstitialAd([&] { ++paid; }, [&](AdNoReward) { ++notPaid; });
    EXPECT_TRUE(host.Overlay().IsPresenting());
    EXPECT_EQ(host.Overlay().Caption().title, "Hushrooms") << "the house ad advertises this game";
    EXPECT_FALSE(ads->IsRewardedAdReady());
    h.Step(179);
    EXPECT_TRUE(h.engine().IsScenePaused());
    EXPECT_EQ(paid, 0);
    h.Step();
    EXPECT_FALSE(host.Overlay().IsPresenting());
    if (lockstep) {
      h.Step();
      EXPECT_EQ(paid, 1) << "in lockstep the reward is handled in the frame after the ad closes";
    }
    // Free running, the worker delivers when it gets to it: wait for it between frames.
    LocalAdNetwork* net = host.LocalNetwork();
    ASSERT_TRUE(h.StepUntil([&] { return net->WaitUntilDelivered(), paid > 0; }, 60));
    ASSERT_TRUE(h.StepUntil([&] { return ads->IsRewardedAdReady(); }, 120)) << "the next ad loads";
    net->WaitUntilDelivered();
    h.Step(30);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(notPaid, 0);
    EXPECT_EQ(ads->retryAttempt, 0);
  }
}
