/*
 * Drives an AdsController against a fake ad service and checks how it retries loads, spaces
 * interstitials, settles rewarded requests, runs its refresh timer, cleans up and copes with a
 * broken settings file. The fake is installed in the AdServiceHost before the controller gets its
 * first frame; it records the calls made to it and lets a test raise service events by hand. Tests
 * raise an event, step the harness so the controller can handle it, and then compare. Rewarded
 * callbacks append strings to an Outcome, so a missing, doubled or misordered callback shows up in
 * one comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeAdService.h"
#include "engine/ads/AdConfig.h"
#include "engine/ads/AdServiceHost.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"
#include "game/services/AdsController.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

using Strings = std::vector<std::string>;

// Gives each test a new harness with the fake already installed, but no controller: a test creates
// that through StartController, after any setup that has to come first.
class AdsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<FakeAdService>();
    // The raw pointer has to be taken before the move, which hands ownership to the host and
    // leaves the unique_ptr empty.
    fake = owned.get();
    h.engine().Service<AdServiceHost>().Install(std::move(owned));
  }
  // Steps one frame after creation, so that the start-up calls have reached the fake before the
  // test reads its records or raises events.
  AdsController* StartController() {
    auto* c = GameObject::Create("Ads")->AddComponent<AdsController>();
    h.Step();
    return c;
  }
  // Fires a load failure and returns the seconds until the controller loads that format again.
  double RetryDelayAfter(AdFormat format) {
    // Counted before the failure is raised, so a reload issued in the very next frame is not
    // missed.
    int before = fake->LoadCount(format);
    format == AdFormat::Interstitial ? fake->InterstitialLoadFailed() : fake->RewardedLoadFailed();
    h.Step();  // the failure is handled in this frame's update
    double handledAt = Time::unscaledTimeAsDouble;
    // The limit must outlast the longest back-off, 64 seconds. EXPECT is used because the ASSERT
    // macros need a function that returns void.
    EXPECT_TRUE(h.StepUntil([&] { return fake->LoadCount(format) > before; }, 70 * 60));
    return fake->loads.back().atUnscaledSeconds - handledAt;
  }

  TestHarness h;
  // Not owned; usable as long as the host keeps the installed service.
  FakeAdService* fake = nullptr;
};

// What one rewarded request came to: "reward", a no-reward reason, or nothing.
struct Outcome {
  // Outcomes in the order they arrived. Two requests may share one Outcome and are told apart by
  // their tag, as in "a.replaced", "b.reward".
  Strings seen;
  std::function<void()> OnReward(const std::string& tag) {
    // The callback holds a pointer to this Outcome, so the Outcome must stay in place and alive
    // until the controller has run or dropped it.
    return [this, tag] { seen.push_back(tag + ".reward"); };
  }
  std::function<void(AdNoReward)> OnNoReward(const std::string& tag) {
    return [this, tag](AdNoReward r) {
      // Indexed by the numeric value of AdNoReward, so the order here must match the enumerators;
      // a new reason needs an entry too.
      static const char* names[] = {"notReady", "closedEarly", "displayFailed", "replaced"};
      seen.push_back(tag + "." + names[static_cast<int>(r)]);
    };
  }
};

}  // namespace

TEST_F(AdsControllerTest, StartsTheServiceThenLoadsBothFormatsAndLogsNoSettings) {
  AdConfig config;
  ASSERT_TRUE(AdConfig::Load(AdConfig::kAssetName, config));
  AdsController* ads = StartController();
  EXPECT_EQ(Session::Find<AdsController>(), ads);
  // Compares the complete call list in order: the handler, key and user go in before init, and
  // each format's listeners are attached before its load, so that no early answer is lost.
  EXPECT_EQ(fake->calls, (Strings{"initHandler", "key", "user:USER_ID", "init", "listenI",
                                  "loadI:" + config.interstitialAdUnitId, "listenR",
                                  "loadR:" + config.rewardedAdUnitId}));
  EXPECT_EQ(fake->sdkKey, config.sdkKey);
  EXPECT_EQ(ads->adUnitIdInterstitial, config.interstitialAdUnitId);
  EXPECT_EQ(ads->adUnitIdReward, config.rewardedAdUnitId);
  // A load failure is raised so that whatever gets logged on that path is covered by the search
  // below as well.
  fake->InterstitialLoadFailed();
  h.Step();
  for (const LogLine& line : h.log().Lines()) {
    for (const std::string& secret : {config.sdkKey, config.interstitialAdUnitId, config.rewardedAdUnitId}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
  }
}

// The nth failure in a row waits 2^n seconds, so three failures give 2, 4 and 8 and leave
// retryAttempt at 3. The tolerance leaves room for the reload landing on a frame and not exactly
// on the due time.
TEST_F(AdsControllerTest, BackOffDoublesFromTwoSecondsAndASuccessOfEitherFormatResetsIt) {
  AdsController* ads = StartController();
  EXPECT_NEAR(RetryDelayAfter(AdFormat::Interstitial), 2.0, 0.02);
  EXPECT_NEAR(RetryDelayAfter(AdFormat::Interstitial), 4.0, 0.02);
  EXPECT_NEAR(RetryDelayAfter(AdFormat::Interstitial), 8.0, 0.02);
  EXPECT_EQ(ads->retryAttempt, 3);
  fake->RewardedLoaded();
  h.Step();
  EXPECT_EQ(ads->retryAttempt, 0);
  EXPECT_NEAR(RetryDelayAfter(AdFormat::Interstitial), 2.0, 0.02);
  // The interstitial failure just before took the shared counter to 1, so this first rewarded
  // failure is number 2 and waits 4 seconds.
  EXPECT_NEAR(RetryDelayAfter(AdFormat::Rewarded), 4.0, 0.02) << "one counter for both formats";
}

// The exponent stops growing at 6: 2^6 = 64, and the seventh and eighth failures still wait 64
// seconds.
TEST_F(AdsControllerTest, FromTheSixthFailureInARowEveryRetryWaits64Seconds) {
  StartController();
  for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0, 64.0}) {
    EXPECT_NEAR(RetryDelayAfter(AdFormat::Rewarded), expected, 0.02);
  }
}

// An occasion counts even when no ad is ready. In the second case the due second call finds
// nothing and its turn is used up, so the third call, though ready, shows nothing and the fourth
// shows the first ad.
TEST_F(AdsControllerTest, InterstitialShowsAtEverySecondOccasionWhetherOrNotOneWasReady) {
  struct Case {
    std::vector<bool> readyAtCall;
    // Running total of shows after each call, not shows per call.
    std::vector<int> showsAfterCall;
  } cases[] = {
      {{true, true, true, true}, {0, 1, 1, 2}},
      {{true, false, true, true}, {0, 0, 0, 1}},
  };
  AdsController* ads = StartController();
  for (const Case& c : cases) {
    fake->interstitialShows = 0;
    // Restarts the countdown, so each case begins at a first occasion wherever the previous one
    // stopped.
    ads->_showInterAdsInterstitialAfter = ads->showInterAdsInterstitialAfter;
    std::vector<int> shows;
    for (bool ready : c.readyAtCall) {
      fake->interstitialReady = ready;
      Session::Find<AdsController>()->ShowAdsIdInterstitial();
      shows.push_back(fake->interstitialShows);
    }
    EXPECT_EQ(shows, c.showsAfterCall);
  }
}

TEST_F(AdsControllerTest, RewardedClosedEarlyPaysNothingAndTheNextWatchedOnePaysOnlyItsOwnCallback) {
  AdsController* ads = StartController();
  Outcome out;
  fake->rewardedReady = true;
  ads->ShowRewardedInterstitialAd(out.OnReward("a"), out.OnNoReward("a"));
  EXPECT_EQ(fake->rewardedShows, 1);
  // Taken after the show and before the close, so the one extra load can be put down to the close.
  int loadsBefore = fake->LoadCount(AdFormat::Rewarded);
  fake->RewardedHidden();
  h.Step(2);
  EXPECT_EQ(fake->LoadCount(AdFormat::Rewarded), loadsBefore + 1) << "a closed ad is replaced at once";
  // A close without a reward is not reported until the grace has run out, so the wait goes just
  // past it.
  h.StepSeconds(AdsController::kLateRewardGraceSeconds + 0.1f);
  EXPECT_EQ(out.seen, Strings{"a.closedEarly"});

  // Request "a" is settled by now; if its reward callback were still held, "a.reward" would turn
  // up in the list below.
  ads->ShowRewardedInterstitialAd(out.OnReward("b"), out.OnNoReward("b"));
  fake->RewardReceived();
  fake->RewardedHidden();
  h.Step(2);
  EXPECT_EQ(out.seen, (Strings{"a.closedEarly", "b.reward"}));
  EXPECT_FALSE(ads->onUserEarnedReward) << "a paid reward is cleared";
}

// Each case makes one request, raises its events and compares the whole list, so a second outcome
// fails as surely as a missing one. None of these endings has to wait out the late-reward grace,
// so three frames are enough.
TEST_F(AdsControllerTest, EveryRewardedRequestEndsInExactlyOneOutcomeNeverInsideTheCall) {
  struct Case {
    const char* name;
    bool ready;
    std::function<void(FakeAdService&)> events;
    Strings expected;
  } cases[] = {
      {"nothing loaded", false, [](FakeAdService&) {}, {"x.notReady"}},
      {"a stray reward does not pay a request that showed nothing", false,
       [](FakeAdService& f) { f.RewardReceived(); }, {"x.notReady"}},
      {"display failed", true, [](FakeAdService& f) { f.RewardedDisplayFailed(); }, {"x.displayFailed"}},
      {"watched", true, [](FakeAdService& f) { f.RewardReceived(); f.RewardedHidden(); }, {"x.reward"}},
      {"reward without a no-reward notice", true, [](FakeAdService& f) { f.RewardReceived(); }, {"x.reward"}},
  };
  AdsController* ads = StartController();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    fake->rewardedReady = c.ready;
    ads->ShowRewardedInterstitialAd(out.OnReward("x"), out.OnNoReward("x"));
    // Callers may rely on the request returning before either callback runs, even when nothing was
    // loaded.
    EXPECT_TRUE(out.seen.empty()) << "never inside the request";
    c.events(*fake);
    h.Step(3);
    EXPECT_EQ(out.seen, c.expected);
  }
  // Without a no-reward callback, a request that finds nothing keeps its reward pending and
  // silent, as callers of the one-argument form expect.
  fake->rewardedReady = false;
  bool paid = false;
  ads->ShowRewardedInterstitialAd([&] { paid = true; });
  h.Step(2);
  // Still set means still pending: the request has neither been paid nor dropped.
  EXPECT_TRUE(ads->onUserEarnedReward);
  EXPECT_FALSE(paid);
}

// Some services report the reward after the close: the player who watched to the end is paid
// either way, and a close without a reward waits out the grace before it says so.
TEST_F(AdsControllerTest, ARewardReportedShortlyAfterItsAdClosedStillPays) {
  constexpr float kGrace = AdsController::kLateRewardGraceSeconds;
  struct Case {
    const char* name;
    std::function<void(FakeAdService&, TestHarness&)> events;
    Strings expected;
  } cases[] = {
      {"reward, then close", [](FakeAdService& f, TestHarness&) { f.RewardReceived(); f.RewardedHidden(); },
       {"x.reward"}},
      {"close, then reward in the same frame", [](FakeAdService& f, TestHarness&) { f.RewardedHidden(); f.RewardReceived(); },
       {"x.reward"}},
      {"close, then reward just inside the grace",
       [kGrace](FakeAdService& f, TestHarness& t) {
         f.RewardedHidden();
         t.StepSeconds(kGrace - 0.25f);
         f.RewardReceived();
       },
       {"x.reward"}},
      {"close, then reward after the grace",
       [kGrace](FakeAdService& f, TestHarness& t) {
         f.RewardedHidden();
         t.StepSeconds(kGrace + 0.25f);
         f.RewardReceived();
       },
       {"x.closedEarly"}},
  };
  AdsController* ads = StartController();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    fake->rewardedReady = true;
    ads->ShowRewardedInterstitialAd(out.OnReward("x"), out.OnNoReward("x"));
    c.events(*fake, h);
    // Runs past the grace in every case, so a closedEarly sent after a reward was already paid
    // would be caught.
    h.StepSeconds(kGrace + 0.5f);
    EXPECT_EQ(out.seen, c.expected);
  }

  // The notice of a close waits out the grace, and a reward after it is lost.
  Outcome out;
  ads->ShowRewardedInterstitialAd(out.OnReward("y"), out.OnNoReward("y"));
  fake->RewardedHidden();
  h.StepSeconds(kGrace - 0.25f);
  EXPECT_TRUE(out.seen.empty()) << "no notice inside the grace";
  // Brings the total since the close to a quarter second past the grace.
  h.StepSeconds(0.5f);
  EXPECT_EQ(out.seen, Strings{"y.closedEarly"});

  // A new request inside the grace ends the closed one; the reward that follows is the new one's.
  Outcome first, second;
  ads->ShowRewardedInterstitialAd(first.OnReward("a"), first.OnNoReward("a"));
  fake->RewardedHidden();
  h.Step();
  ads->ShowRewardedInterstitialAd(second.OnReward("b"), second.OnNoReward("b"));
  // The event does not say which ad it belongs to, so the controller has to credit it to the
  // request now open.
  fake->RewardReceived();
  h.StepSeconds(kGrace + 0.5f);
  EXPECT_EQ(first.seen, Strings{"a.closedEarly"});
  EXPECT_EQ(second.seen, Strings{"b.reward"});
}

// The replaced request is told so and loses its claim: the single reward that follows pays "b"
// alone.
TEST_F(AdsControllerTest, ANewerRequestEndsTheOpenOneAsReplaced) {
  AdsController* ads = StartController();
  Outcome out;
  fake->rewardedReady = true;
  ads->ShowRewardedInterstitialAd(out.OnReward("a"), out.OnNoReward("a"));
  ads->ShowRewardedInterstitialAd(out.OnReward("b"), out.OnNoReward("b"));
  fake->RewardReceived();
  fake->RewardedHidden();
  h.Step(3);
  EXPECT_EQ(out.seen, (Strings{"a.replaced", "b.reward"}));
}

// Runs once at normal speed and once with game time stopped. At scale 0 the timer never comes due,
// although 14.45 seconds are stepped in all, and enableRefreshAds stays set; at scale 1 it is
// cleared once the timer has fired.
TEST(AdsControllerTimer, GameStaredCountsOneOccasionAfter4Point4SecondsOfGameTime) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    // A harness per pass, in place of the fixture's, so that neither pass inherits the other's
    // controller or timer.
    TestHarness local;
    auto owned = std::make_unique<FakeAdService>();
    FakeAdService* f = owned.get();
    local.engine().Service<AdServiceHost>().Install(std::move(owned));
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsController>();
    // With a threshold of 1 the first occasion already shows an ad, so one show stands for one
    // occasion counted by the timer.
    ads->showInterAdsInterstitialAfter = 1;
    local.Step();
    f->interstitialReady = true;
    Time::timeScale = timeScale;
    ads->GameStared();
    EXPECT_TRUE(local.log().Contains(LogLevel::Info, "Ads RefrechAds"));
    local.StepSeconds(4.3f);
    EXPECT_EQ(f->interstitialShows, 0);
    // 4.3 + 0.15 = 4.45 seconds, just past the 4.4 second mark.
    local.StepSeconds(0.15f);
    EXPECT_EQ(f->interstitialShows, timeScale > 0.0f ? 1 : 0);
    local.StepSeconds(10.0f);
    EXPECT_EQ(f->interstitialShows, timeScale > 0.0f ? 1 : 0) << "the timer is one-shot";
    EXPECT_EQ(ads->enableRefreshAds, timeScale == 0.0f);
  }
}

// The first controller stays the registered one while it lives. Destroying the second must not
// clear that registration; destroying the first must.
TEST_F(AdsControllerTest, SecondControllerLeavesTheLiveOneAndTheServiceAlone) {
  AdsController* first = StartController();
  size_t callsBefore = fake->calls.size();
  auto* second = GameObject::Create("Ads (2)")->AddComponent<AdsController>();
  h.Step();
  EXPECT_EQ(Session::Find<AdsController>(), first);
  EXPECT_EQ(fake->calls.size(), callsBefore) << "no second start of the service";
  Destroy(second->gameObject());
  h.Step();
  EXPECT_EQ(Session::Find<AdsController>(), first);
  Destroy(first->gameObject());
  h.Step();
  EXPECT_EQ(Session::Find<AdsController>(), nullptr);
}

// The ad service lives for the whole process; a destroyed controller must leave none of its
// handlers on it, or the next event calls into freed memory.
TEST_F(AdsControllerTest, ADestroyedControllerLeavesNoListenerOnTheService) {
  AdsController* c = StartController();
  // Shows that handlers were attached to begin with; without this the checks after the destroy
  // could pass on a controller that never listened.
  ASSERT_TRUE(fake->inter.onLoaded && fake->rewarded.onRewardReceived && fake->initialized);
  Destroy(c->gameObject());
  h.Step();
  const auto& i = fake->inter;
  const auto& r = fake->rewarded;
  EXPECT_FALSE(i.onLoaded || i.onLoadFailed || i.onHidden || i.onDisplayFailed);
  EXPECT_FALSE(r.onLoaded || r.onLoadFailed || r.onDisplayed || r.onClicked || r.onRevenuePaid || r.onHidden ||
               r.onDisplayFailed || r.onRewardReceived);
  EXPECT_FALSE(fake->initialized);
}

TEST_F(AdsControllerTest, BrokenSettingsFileLeavesAdsOffWithOneErrorLine) {
  auto dir = h.settingsDir() / "assets";
  std::filesystem::create_directories(dir / "data");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // controller reads it.
  std::ofstream(dir / "data" / "ads.json") << "{\"sdkKey\": \"short\"}";
  // Has to be added before the controller starts, which is when the settings are read, and is
  // removed right after so that later tests find the normal file again.
  Assets::AddSearchFolder(dir);
  AdsController* ads = StartController();
  Assets::ClearSearchFolders();
  EXPECT_FALSE(ads->isConfigured());
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(fake->calls.empty());
  Outcome out;
  ads->ShowRewardedInterstitialAd(out.OnReward("x"), out.OnNoReward("x"));
  // Called twice because the second occasion is the one that would show an ad.
  ads->ShowAdsIdInterstitial();
  ads->ShowAdsIdInterstitial();
  h.Step(2);
  // With ads off a rewarded request is still answered, so the caller is not left waiting.
  EXPECT_EQ(out.seen, Strings{"x.notReady"});
  EXPECT_TRUE(fake->calls.empty());
}
