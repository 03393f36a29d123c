#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdTypes.h"

namespace hush {

/// Handlers of the interstitial ad unit's events. Any of them may be empty.
struct InterstitialListener {
  std::function<void(const AdInfo&)> onLoaded;
  std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
  std::function<void(const AdInfo&)> onHidden;
  std::function<void(const AdInfo&, const AdError&)> onDisplayFailed;
};

/// Handlers of the rewarded ad unit's events. Any of them may be empty.
struct RewardedListener {
  std::function<void(const AdInfo&)> onLoaded;
  std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
  std::function<void(const AdInfo&)> onDisplayed;
  std::function<void(const AdInfo&)> onClicked;
  std::function<void(const AdInfo&)> onRevenuePaid;
  std::function<void(const AdInfo&)> onHidden;
  std::function<void(const AdInfo&, const AdError&)> onDisplayFailed;
  std::function<void(const AdInfo&, const AdReward&)> onRewardReceived;
};

/// The ad service the game talks to: the operations and events of an ad mediation SDK. Our
/// desktop build uses LocalAdNetwork; a phone build plugs its SDK in behind the same calls.
///
/// Contract every implementation keeps:
/// - Operations are called on the game's main thread.
/// - Handlers may be called on any thread, at any later time (never inside the operation).
/// - Every load ends, later, in exactly one loaded or load-failed event of that unit.
/// - Every show ends, later, in exactly one hidden or display-failed event; a rewarded ad
///   watched to the end reports its reward before its hidden event.
class AdService {
 public:
  virtual ~AdService() = default;

  /// Registers the handler of the SDK-initialised event.
  virtual void SetSdkInitializedHandler(std::function<void()> handler) = 0;
  /// Sets the account's SDK key (86 characters). Never logged.
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  /// Sets the user identifier reported with every request.
  virtual void SetUserId(const std::string& userId) = 0;
  /// Starts the SDK; loads may be issued right after this call.
  virtual void InitializeSdk() = 0;

  /// Registers the interstitial events' handlers (replacing earlier ones).
  virtual void SetInterstitialListener(InterstitialListener listener) = 0;
  /// Registers the rewarded events' handlers (replacing earlier ones).
  virtual void SetRewardedListener(RewardedListener listener) = 0;

  /// Starts loading one interstitial of the unit.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  /// Starts loading one rewarded ad of the unit.
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  /// Whether a loaded interstitial of the unit can be shown now.
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  /// Whether a loaded rewarded ad of the unit can be shown now.
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  /// Shows the unit's loaded interstitial.
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  /// Shows the unit's loaded rewarded ad.
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace hush
