#include "game/services/AdsController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ads/AdConfig.h"
#include "engine/ads/AdServiceHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/Session.h"

namespace {
// The longest back-off is 2^6 = 64 seconds: long enough not to hammer a network that is down,
// short enough that an ad is back soon after it returns.
constexpr int kMaxRetryExponent = 6;
constexpr const char* kUserId = "USER_ID";
// What the local network's house ad advertises: this game.
constexpr const char* kHouseAdTitle = "Hushrooms";
constexpr const char* kHouseAdTagline = "Hide. Sneak. Rescue. Don't get caught!";
}  // namespace

void AdsController::Awake() {
  bool live = Session::Claim(this);
  DeclareMethod("LoadInterstitial", [this] { LoadInterstitial(); });
  DeclareMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
  if (!live) return;
  hush::AdConfig config;
  _configured = hush::AdConfig::Load(hush::AdConfig::kAssetName, config);
  if (_configured) {
    adUnitIdInterstitial = config.interstitialAdUnitId;
    adUnitIdReward = config.rewardedAdUnitId;
    _sdkKey = config.sdkKey;
  }
}

void AdsController::Start() {
  _showInterAdsInterstitialAfter = showInterAdsInterstitialAfter;
  // A second controller (a scene loaded again) leaves the live one alone: two sets of
  // handlers on one service would load every ad twice.
  if (Session::Find<AdsController>() != this || !_configured) return;
  auto& host = hush::Engine::Get().Service<hush::AdServiceHost>();
  host.Overlay().SetCaption({.title = kHouseAdTitle, .tagline = kHouseAdTagline});
  _service = &host.Service();
  _active = true;
  auto events = _events;
  _service->SetSdkInitializedHandler([events] { events->Post([] {}); });
  _service->SetSdkKey(_sdkKey);
  _service->SetUserId(kUserId);
  _service->InitializeSdk();
  RegisterInterstitialEvents();
  LoadInterstitial();
  RegisterRewardedEvents();
  LoadRewardedAd();
}

void AdsController::RegisterInterstitialEvents() {
  auto q = _events;
  hush::InterstitialListener l;
  l.onLoaded = [q, this](const hush::AdInfo&) { q->Post([this] { retryAttempt = 0; }); };
  l.onLoadFailed = [q, this](const std::string&, const hush::AdError&) {
    q->Post([this] { RetryLater("LoadInterstitial"); });
  };
  l.onHidden = [q, this](const hush::AdInfo&) { q->Post([this] { LoadInterstitial(); }); };
  l.onDisplayFailed = [q, this](const hush::AdInfo&, const hush::AdError&) {
    q->Post([this] { LoadInterstitial(); });
  };
  _service->SetInterstitialListener(std::move(l));
}

void AdsController::RegisterRewardedEvents() {
  auto q = _events;
  hush::RewardedListener l;
  l.onLoaded = [q, this](const hush::AdInfo&) { q->Post([this] { retryAttempt = 0; }); };
  l.onLoadFailed = [q, this](const std::string&, const hush::AdError&) {
    q->Post([this] { RetryLater("LoadRewardedAd"); });
  };
  // Displayed, clicked and revenue paid change nothing here; they still pass through the
  // queue so every event of the service is seen on the main thread in order.
  l.onDisplayed = [q](const hush::AdInfo&) { q->Post([] {}); };
  l.onClicked = [q](const hush::AdInfo&) { q->Post([] {}); };
  l.onRevenuePaid = [q](const hush::AdInfo&) { q->Post([] {}); };
  l.onHidden = [q, this](const hush::AdInfo&) {
    q->Post([this] {
      // Not the end of the request yet: a service may report the reward after the close.
      if (_requestShowing && !_inGrace) {
        _inGrace = true;
        _graceEnds = hush::Time::unscaledTimeAsDouble + kLateRewardGraceSeconds;
      }
      LoadRewardedAd();
    });
  };
  l.onDisplayFailed = [q, this](const hush::AdInfo&, const hush::AdError&) {
    q->Post([this] {
      if (_requestShowing) EndRewardRequest(AdNoReward::DisplayFailed);
      LoadRewardedAd();
    });
  };
  l.onRewardReceived = [q, this](const hush::AdInfo&, const hush::AdReward&) {
    q->Post([this] { OnRewardReceived(); });
  };
  _service->SetRewardedListener(std::move(l));
}

void AdsController::Update() {
  _events->Drain();
  if (_inGrace && hush::Time::unscaledTimeAsDouble >= _graceEnds) EndRewardRequest(AdNoReward::ClosedEarly);
  if (enableRefreshAds) {
    timer -= hush::Time::deltaTime;
    if (timer < 0.0f) {
      enableRefreshAds = false;
      ShowAdsIdInterstitial();
    }
  }
}

void AdsController::OnDestroy() {
  if (Session::Find<AdsController>() != this) return;
  Session::Release(this);
  if (_active && _service) {
    // The service outlives scenes; stop it posting to a queue nobody drains.
    _service->SetInterstitialListener({});
    _service->SetRewardedListener({});
    _service->SetSdkInitializedHandler({});
  }
  _active = false;
}

void AdsController::RetryLater(const char* method) {
  retryAttempt += 1;
  float delay = std::ldexp(1.0f, std::min(kMaxRetryExponent, retryAttempt));
  hush::Log::Info(std::string("Ads ") + method + " failed, retry in " + std::to_string(static_cast<int>(delay)) + " s");
  // Real seconds: the retry is about the network, not about the game's clock or time scale.
  Invoke(method, delay, true);
}

void AdsController::LoadInterstitial() {
  if (_active && _service) _service->LoadInterstitial(adUnitIdInterstitial);
}

void AdsController::LoadRewardedAd() {
  if (_active && _service) _service->LoadRewardedAd(adUnitIdReward);
}

bool AdsController::IsRewardedAdReady() const {
  return _active && _service && _service->IsRewardedAdReady(adUnitIdReward);
}

void AdsController::ShowRewardedInterstitialAd(std::function<void()> callback) {
  ShowRewardedInterstitialAd(std::move(callback), nullptr);
}

void AdsController::ShowRewardedInterstitialAd(std::function<void()> callback,
                                               std::function<void(AdNoReward)> onNoReward) {
  // A request whose ad already closed was not replaced, it simply brought nothing; a reward
  // that comes from now on belongs to the new request.
  if (_requestOpen) EndRewardRequest(_inGrace ? AdNoReward::ClosedEarly : AdNoReward::Replaced);
  onUserEarnedReward = std::move(callback);
  _onNoReward = std::move(onNoReward);
  _requestOpen = true;
  _requestShowing = false;
  if (IsRewardedAdReady()) {
    _requestShowing = true;
    _service->ShowRewardedAd(adUnitIdReward);
  } else {
    // The reward stays pending as before, but it can no longer be paid: only a reward for an
    // ad that this request put on screen pays it.
    EndRewardRequest(AdNoReward::NotReady);
  }
}

void AdsController::OnRewardReceived() {
  // A reward for an ad that the current request did not show (a late event of an earlier ad)
  // must not pay a request that saw no ad.
  if (!_requestShowing) return;
  auto reward = std::move(onUserEarnedReward);
  onUserEarnedReward = nullptr;
  _onNoReward = nullptr;
  _requestOpen = false;
  _requestShowing = false;
  _inGrace = false;
  if (reward) reward();
}

void AdsController::EndRewardRequest(AdNoReward reason) {
  _requestOpen = false;
  _requestShowing = false;
  _inGrace = false;
  auto notice = std::move(_onNoReward);
  _onNoReward = nullptr;
  // Always from the frame update, never inside the caller's request.
  if (notice) _events->Post([notice = std::move(notice), reason] { notice(reason); });
}

void AdsController::ShowAdsIdInterstitial() {
  _showInterAdsInterstitialAfter -= 1;
  if (_showInterAdsInterstitialAfter > 0) return;
  _showInterAdsInterstitialAfter = showInterAdsInterstitialAfter;
  if (Session::Find<AdsController>() && _active && _service && _service->IsInterstitialReady(adUnitIdInterstitial)) {
    _service->ShowInterstitial(adUnitIdInterstitial);
  }
}

void AdsController::GameStared() {
  hush::Log::Info("Ads RefrechAds");
  timer = refreshTimer;
  enableRefreshAds = true;
}
