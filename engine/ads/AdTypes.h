#pragma once
#include <string>

namespace hush {

/// The two ad formats the game uses.
enum class AdFormat { Interstitial, Rewarded };

/// What an ad event says about the ad it concerns.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  /// Revenue of one display in the account's currency; 0 until a revenue event reports it.
  double revenue = 0.0;
};

/// Why a load or a display failed.
enum class AdErrorCode { NoFill, NoNetwork, NotReady, DisplayFailed, Internal };

/// A failed load or display.
struct AdError {
  AdErrorCode code = AdErrorCode::Internal;
  std::string message;
};

/// The reward a rewarded ad grants when it has been watched to the end.
struct AdReward {
  std::string label;
  int amount = 0;
};

}  // namespace hush
