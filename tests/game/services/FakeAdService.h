/*
 * Stands in for the ad SDK so that a test decides when each ad event happens. Operations are
 * logged as short strings in call order, and loads are also kept with their format and time.
 * Listeners handed in are stored and called later by the event methods, so they must be set before
 * an event is fired. Nothing follows by itself: a load stays unanswered and a shown ad stays up
 * until the test fires the outcome, and the ready flags change only when the test sets them.
 */
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/Time.h"

/// A scripted ad service for the controller's tests: records every operation (main thread)
/// and fires the events the test asks for, from whatever thread the test fires them on.
class FakeAdService final : public hush::AdService {
 public:
  // The time is taken from the unscaled clock, so the gap between two loads can be measured even
  // while the game's time scale is 0.
  struct Load {
    hush::AdFormat format;
    double atUnscaledSeconds;
  };

  void SetSdkInitializedHandler(std::function<void()> h) override { initialized = std::move(h); calls.push_back("initHandler"); }
  void SetSdkKey(const std::string& key) override { sdkKey = key; calls.push_back("key"); }
  void SetUserId(const std::string& id) override { calls.push_back("user:" + id); }
  void InitializeSdk() override { calls.push_back("init"); }
  void SetInterstitialListener(hush::InterstitialListener l) override { inter = std::move(l); calls.push_back("listenI"); }
  void SetRewardedListener(hush::RewardedListener l) override { rewarded = std::move(l); calls.push_back("listenR"); }
  void LoadInterstitial(const std::string& id) override { RecordLoad(hush::AdFormat::Interstitial, "loadI:" + id); }
  void LoadRewardedAd(const std::string& id) override { RecordLoad(hush::AdFormat::Rewarded, "loadR:" + id); }
  // The flags are atomic because a test may flip them on one thread while the controller asks on
  // another.
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady.load(); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady.load(); }
  void ShowInterstitial(const std::string&) override { ++interstitialShows; calls.push_back("showI"); }
  void ShowRewardedAd(const std::string&) override { ++rewardedShows; calls.push_back("showR"); }

  // Counts requests, whatever became of them: interstitial, rewarded, interstitial gives 2 for
  // Interstitial.
  int LoadCount(hush::AdFormat f) const {
    int n = 0;
    for (auto& l : loads) n += l.format == f ? 1 : 0;
    return n;
  }

  // Event firing, as the SDK would, on the calling thread.
  void InterstitialLoaded() { inter.onLoaded(Info()); }
  void InterstitialLoadFailed() { inter.onLoadFailed("i", {hush::AdErrorCode::NoFill, "no fill"}); }
  void InterstitialHidden() { inter.onHidden(Info()); }
  void RewardedLoaded() { rewarded.onLoaded(Info()); }
  void RewardedLoadFailed() { rewarded.onLoadFailed("r", {hush::AdErrorCode::NoNetwork, "offline"}); }
  void RewardedHidden() { rewarded.onHidden(Info()); }
  void RewardedDisplayFailed() { rewarded.onDisplayFailed(Info(), {hush::AdErrorCode::DisplayFailed, "x"}); }
  void RewardReceived() { rewarded.onRewardReceived(Info(), {"reward", 1}); }

  // A plain vector without a lock, so operations must come from one thread. The event methods do
  // not write to it themselves.
  std::vector<std::string> calls;
  std::vector<Load> loads;
  std::string sdkKey;
  std::atomic<bool> interstitialReady{false};
  std::atomic<bool> rewardedReady{false};
  int interstitialShows = 0;
  int rewardedShows = 0;
  // InitializeSdk does not call this; a test invokes it to report that start-up has finished.
  std::function<void()> initialized;
  hush::InterstitialListener inter;
  hush::RewardedListener rewarded;

 private:
  static hush::AdInfo Info() { return {"unit", "fake", 0.0}; }
  void RecordLoad(hush::AdFormat f, std::string call) {
    loads.push_back({f, hush::Time::unscaledTimeAsDouble});
    calls.push_back(std::move(call));
  }
};
