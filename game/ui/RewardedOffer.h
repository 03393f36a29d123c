#pragma once
#include <functional>

/// Every offer the economy pays for with a rewarded ad goes through here: the reward runs once
/// when the ad has paid, and noReward runs instead when it will not (no ad ready, closed early,
/// failed, replaced, or no ad controller at all), so a panel waiting on an ad always gets an
/// answer. Both run from a frame update, never inside Request.
class RewardedOffer {
 public:
  static void Request(std::function<void()> reward, std::function<void()> noReward = nullptr);
};
