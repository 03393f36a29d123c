#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/ads/MainThreadQueue.h"
#include "engine/core/Component.h"

/// Why a rewarded request will bring no reward.
enum class AdNoReward {
  NotReady,       ///< no rewarded ad was loaded: nothing was shown
  ClosedEarly,    ///< the ad closed and no reward came, not even within the grace after it
  DisplayFailed,  ///< the ad could not be shown
  Replaced,       ///< a newer request took over before this one was paid
};

/// The game's one link to the ad service: starts it, keeps one interstitial and one rewarded
/// ad loaded, retries failed loads with a growing delay (2, 4, 8 ... 64 seconds, one counter
/// for both formats), shows an interstitial at every second occasion and a rewarded ad on
/// request. The service may report from any thread; its events are handed to the frame loop
/// and handled in this component's update, in the order they arrived. The first controller
/// created is the live one, reached through the session (Session::Find<AdsController>).
class AdsController : public hush::Component {
 public:
  /// Ad unit of the interstitial (from the ad settings file).
  std::string adUnitIdInterstitial;
  /// Ad unit of the rewarded ad (from the ad settings file).
  std::string adUnitIdReward;
  /// Consecutive failed loads, both formats together.
  int retryAttempt = 0;
  /// The one-shot timer started by GameStared is running.
  bool enableRefreshAds = false;
  /// Length of that timer, in seconds of game time.
  float refreshTimer = 4.4f;
  /// An interstitial is shown at every this-many-th occasion.
  int showInterAdsInterstitialAfter = 2;
  /// Occasions left until the next interstitial.
  int _showInterAdsInterstitialAfter = 2;
  /// Time left on the one-shot timer, in seconds.
  float timer = 1000.0f;
  /// The reward of the last rewarded request, until it is paid or another request replaces it.
  std::function<void()> onUserEarnedReward;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Requests a rewarded ad: callback runs once, on the main thread, when the reward is earned.
  void ShowRewardedInterstitialAd(std::function<void()> callback);
  /// As above; onNoReward runs once instead when this request will bring no reward (no ad
  /// ready, display failed, replaced by a newer request, or closed with no reward within
  /// kLateRewardGraceSeconds of the close). Exactly one of the two runs, always from this
  /// component's update, never inside this call.
  void ShowRewardedInterstitialAd(std::function<void()> callback, std::function<void(AdNoReward)> onNoReward);
  /// One interstitial occasion: every showInterAdsInterstitialAfter-th shows one if loaded.
  void ShowAdsIdInterstitial();
  /// Starts the one-shot timer that ends in an interstitial occasion.
  void GameStared();
  /// Loads one interstitial.
  void LoadInterstitial();
  /// Loads one rewarded ad.
  void LoadRewardedAd();

  /// Whether a rewarded ad could be shown now (for panels that grey out their ad buttons).
  bool IsRewardedAdReady() const;
  /// Whether the ad settings file was read and the service started.
  bool isConfigured() const { return _configured; }

  /// Real seconds after its ad closed in which a reward still pays the request: some services
  /// report the reward after the close, and a player who watched to the end must be paid.
  static constexpr float kLateRewardGraceSeconds = 2.0f;

 private:
  void RegisterInterstitialEvents();
  void RegisterRewardedEvents();
  void RetryLater(const char* method);
  void OnRewardReceived();
  void EndRewardRequest(AdNoReward reason);

  hush::AdService* _service = nullptr;
  std::shared_ptr<hush::MainThreadQueue> _events = std::make_shared<hush::MainThreadQueue>();
  std::string _sdkKey;
  bool _configured = false;
  bool _active = false;  // this is the live controller and it has started the service
  // The open rewarded request: its no-reward notice, and whether its ad is on screen.
  std::function<void(AdNoReward)> _onNoReward;
  bool _requestOpen = false;
  bool _requestShowing = false;
  // The request's ad has closed without a reward yet: a reward until _graceEnds (unscaled time)
  // still pays it, and only then does its no-reward notice go out.
  bool _inGrace = false;
  double _graceEnds = 0.0;
};
