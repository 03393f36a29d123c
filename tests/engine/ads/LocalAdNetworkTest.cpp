/*
 * Drives the local ad network through loads and shows without an engine, moving its clock by hand
 * with Advance. A Recorder turns listener callbacks, which arrive on the network's own thread,
 * into short event names that the test takes and compares in order. A FakePresenter takes the
 * place of the screen: it keeps the presentation it was given, and the test clicks or closes it as
 * a player would. The last test gives up lockstep delivery and passes events to the main thread
 * through a MainThreadQueue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/ads/MainThreadQueue.h"
#include "engine/ads/Reachability.h"

using namespace hush;

namespace {

constexpr const char* kInter = "00000000000000aa";
constexpr const char* kReward = "00000000000000bb";

// Records every event the network delivers, with whether it came on the test's thread.
struct Recorder {
  // Guards events and anyOnMainThread, which the network's thread writes while the test's thread
  // reads the events.
  std::mutex mutex;
  std::vector<std::string> events;
  bool anyOnMainThread = false;
  // Filled in when the Recorder is made, so it must be created on the thread that runs the test.
  std::thread::id mainThread = std::this_thread::get_id();

  void Add(std::string e) {
    std::lock_guard lock(mutex);
    anyOnMainThread = anyOnMainThread || std::this_thread::get_id() == mainThread;
    events.push_back(std::move(e));
  }
  // Hands over the events and empties the list under one lock, so each check sees only what came
  // since the one before.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex);
    return std::exchange(events, {});
  }
  // The callbacks keep a pointer to this Recorder, so it has to outlive the network: the tests
  // declare it first.
  void Listen(LocalAdNetwork& n) {
    n.SetInterstitialListener({
        .onLoaded = [this](const AdInfo&) { Add("i.loaded"); },
        .onLoadFailed = [this](const std::string&, const AdError& e) {
          // The two causes get different names so a test can tell being offline from having no ad
          // to give.
          Add(e.code == AdErrorCode::NoNetwork ? "i.failed.network" : "i.failed.nofill");
        },
        .onHidden = [this](const AdInfo&) { Add("i.hidden"); },
        .onDisplayFailed = [this](const AdInfo&, const AdError&) { Add("i.displayFailed"); },
    });
    n.SetRewardedListener({
        .onLoaded = [this](const AdInfo&) { Add("r.loaded"); },
        .onLoadFailed = [this](const std::string&, const AdError&) { Add("r.failed"); },
        .onDisplayed = [this](const AdInfo&) { Add("r.displayed"); },
        .onClicked = [this](const AdInfo&) { Add("r.clicked"); },
        .onRevenuePaid = [this](const AdInfo&) { Add("r.revenue"); },
        .onHidden = [this](const AdInfo&) { Add("r.hidden"); },
        .onDisplayFailed = [this](const AdInfo&, const AdError&) { Add("r.displayFailed"); },
        .onRewardReceived = [this](const AdInfo&, const AdReward&) { Add("r.reward"); },
    });
  }
};

// Keeps what the network asked to show, so the test can play the player's part.
class FakePresenter : public AdPresenter {
 public:
  // Refuses while another ad is up and leaves last alone, so the ad on screen keeps its callbacks.
  bool Present(AdPresentation p) override {
    if (presenting) return false;
    presenting = true;
    last = std::move(p);
    return true;
  }
  bool IsPresenting() const override { return presenting; }
  // Ends the ad the way a player would. The reward callback runs before the closing one, and only
  // for an ad watched to its end.
  void Close(bool watched) {
    presenting = false;
    if (watched && last.onRewardEarned) last.onRewardEarned();
    last.onClosed(watched);
  }
  bool presenting = false;
  AdPresentation last;
};

using Events = std::vector<std::string>;

}  // namespace

TEST(LocalAdNetwork, LoadEndsAfterItsLatencyInOneEventByFillAndReachability) {
  struct Case {
    AdFill fill;
    bool online;
    const char* event;
    bool ready;
  } cases[] = {
      {AdFill::Always, true, "i.loaded", true},
      {AdFill::Always, false, "i.failed.network", false},
      {AdFill::Never, true, "i.failed.nofill", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Recorder rec;
    LocalAdNetworkOptions o;
    o.fill = c.fill;
    // Replaces the default check, so the result does not depend on whether the machine running the
    // test is online.
    o.isReachable = [&c] { return c.online; };
    o.loadLatencySeconds = 0.5f;
    LocalAdNetwork net(o);
    rec.Listen(net);
    net.LoadInterstitial(kInter);
    // Stops just short of the 0.5 s latency; the further 0.05 s below completes it and the single
    // event comes out.
    net.Advance(0.45f);
    EXPECT_TRUE(rec.Take().empty()) << "nothing before the latency has passed";
    EXPECT_FALSE(net.IsInterstitialReady(kInter));
    net.Advance(0.05f);
    EXPECT_EQ(rec.Take(), Events{c.event});
    EXPECT_EQ(net.IsInterstitialReady(kInter), c.ready);
    EXPECT_FALSE(net.IsRewardedAdReady(kInter)) << "formats are separate";
    EXPECT_FALSE(rec.anyOnMainThread) << "events come from the network's own thread";
  }
}

TEST(LocalAdNetwork, FlakyFillFailsAboutOneLoadInThreeReproduciblyBySeed) {
  auto run = [](uint64_t seed) {
    Recorder rec;
    LocalAdNetworkOptions o;
    o.fill = AdFill::Flaky;
    o.isReachable = [] { return true; };
    o.seed = seed;
    LocalAdNetwork net(o);
    rec.Listen(net);
    // All the loads are for one ad unit and none waits for the one before, yet each must give its
    // own event: 300 in, 300 out.
    for (int i = 0; i < 300; ++i) net.LoadRewardedAd(kReward);
    net.Advance(1.0f);
    return rec.Take();
  };
  Events first = run(7);
  ASSERT_EQ(first.size(), 300u);
  long failures = std::count(first.begin(), first.end(), "r.failed");
  // One failure in three is about 100 of 300, and the bounds leave 30 on either side. The seed is
  // fixed, so the count does not vary from run to run.
  EXPECT_GT(failures, 70);
  EXPECT_LT(failures, 130);
  // Compares the whole sequence, so the same loads have to fail in the same places, not just
  // equally many.
  EXPECT_EQ(run(7), first);
}

TEST(LocalAdNetwork, OfflineOverrideFailsLoadsOfTheDefaultReachability) {
  // This switch is global. The network below is made with default options, so it is the one here
  // that asks Reachability itself.
  Reachability::SetOffline(true);
  EXPECT_EQ(Reachability::Get(), NetworkReachability::NotReachable);
  {
    Recorder rec;
    LocalAdNetwork net;
    rec.Listen(net);
    net.LoadInterstitial(kInter);
    net.Advance(kLocalLoadLatencySeconds);
    EXPECT_EQ(rec.Take(), Events{"i.failed.network"});
  }
  // Back on once the network is gone, or later tests would find themselves offline.
  Reachability::SetOffline(false);
  EXPECT_FALSE(Reachability::IsForcedOffline());
}

TEST(LocalAdNetwork, RewardedShowReportsDisplayRewardAndHiddenInOrder) {
  Recorder rec;
  FakePresenter screen;
  LocalAdNetworkOptions o;
  o.isReachable = [] { return true; };
  // An odd length, to show further down that the option reaches the presenter.
  o.rewardedSeconds = 7.0f;
  LocalAdNetwork net(o);
  net.SetPresenter(&screen);
  rec.Listen(net);

  net.ShowRewardedAd(kReward);
  // No time passes, but events already waiting are delivered, so the list can be checked right
  // after.
  net.Advance(0.0f);
  EXPECT_EQ(rec.Take(), Events{"r.displayFailed"}) << "nothing loaded yet";
  EXPECT_FALSE(screen.presenting);

  net.LoadRewardedAd(kReward);
  net.Advance(kLocalLoadLatencySeconds);
  EXPECT_EQ(rec.Take(), Events{"r.loaded"});
  net.ShowRewardedAd(kReward);
  // The presenter is asked during the show call itself, while the displayed and revenue events
  // wait for the next Advance.
  ASSERT_TRUE(screen.presenting);
  EXPECT_EQ(screen.last.format, AdFormat::Rewarded);
  EXPECT_FLOAT_EQ(screen.last.lengthSeconds, 7.0f);
  // Showing uses the ad up, so another show needs another load.
  EXPECT_FALSE(net.IsRewardedAdReady(kReward)) << "an ad is shown once";
  net.Advance(0.0f);
  EXPECT_EQ(rec.Take(), (Events{"r.displayed", "r.revenue"}));
  // Click, reward and close all happen before the next Advance, and must still come out in the
  // order they happened.
  screen.last.onClicked();
  screen.Close(true);
  net.Advance(0.0f);
  EXPECT_EQ(rec.Take(), (Events{"r.clicked", "r.reward", "r.hidden"}));
}

TEST(LocalAdNetwork, ShowWithoutAScreenOrOverABusyScreenFailsToDisplay) {
  Recorder rec;
  FakePresenter screen;
  LocalAdNetworkOptions o;
  o.isReachable = [] { return true; };
  LocalAdNetwork net(o);
  rec.Listen(net);
  net.LoadInterstitial(kInter);
  net.LoadRewardedAd(kReward);
  net.Advance(kLocalLoadLatencySeconds);
  // Drops the two loaded events. Both ads are ready now, so the failures below come from the
  // screen and not from a missing ad.
  rec.Take();

  net.ShowInterstitial(kInter);  // no presenter set
  net.SetPresenter(&screen);
  screen.presenting = true;  // another ad is up
  net.ShowRewardedAd(kReward);
  net.Advance(0.0f);
  // The interstitial failed for want of a presenter and the rewarded ad because Present returned
  // false; either way the listener hears of it.
  EXPECT_EQ(rec.Take(), (Events{"i.displayFailed", "r.displayFailed"}));
}

// Not in lockstep the worker delivers whenever it gets to it, as a phone SDK does, while the
// main thread keeps advancing and draining: run under the tsan preset to see any race.
TEST(LocalAdNetwork, FreeRunningDeliveryHandsEveryEventOverWhileFramesRun) {
  constexpr int kLoads = 2000;
  // Declared before the network so that it is destroyed after it: the listener posts here from the
  // network's thread.
  MainThreadQueue queue;
  LocalAdNetworkOptions o;
  o.isReachable = [] { return true; };
  o.fill = AdFill::Flaky;
  // Every load is due at once, which leaves the timing of delivery to the worker alone.
  o.loadLatencySeconds = 0.0f;
  o.lockstep = false;
  LocalAdNetwork net(o);
  int loaded = 0, failed = 0;  // main thread only
  RewardedListener listener;
  // The listener itself runs on the worker and only posts. The counting happens inside Drain on
  // this thread, so the counters need no lock.
  listener.onLoaded = [&](const AdInfo&) { queue.Post([&] { ++loaded; }); };
  listener.onLoadFailed = [&](const std::string&, const AdError&) { queue.Post([&] { ++failed; }); };
  net.SetRewardedListener(listener);
  int issued = 0;
  while (loaded + failed < kLoads) {
    // At most 50 new loads a frame, so the 2000 are spread over 40 passes and new ones are issued
    // while earlier ones are being delivered.
    for (int i = 0; i < 50 && issued < kLoads; ++i, ++issued) net.LoadRewardedAd(kReward);
    net.Advance(1.0f / 60.0f);
    queue.Drain();
  }
  EXPECT_EQ(loaded + failed, kLoads);
  EXPECT_GT(failed, 0);
  // With about one failure in three, loads that succeed should clearly outnumber the others.
  EXPECT_GT(loaded, failed);
}
