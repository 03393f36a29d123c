#include "game/ui/RewardedOffer.h"

#include "engine/tween/Tweens.h"
#include "game/services/AdsController.h"
#include "game/services/Session.h"

void RewardedOffer::Request(std::function<void()> reward, std::function<void()> noReward) {
  if (AdsController* ads = Session::Find<AdsController>()) {
    ads->ShowRewardedInterstitialAd(std::move(reward), [noReward = std::move(noReward)](AdNoReward) {
      if (noReward) noReward();
    });
    return;
  }
  // Without a controller no ad can ever come: answer on the next frame, as the controller would.
  if (noReward) hush::Tweens::DelayedCall(0.0f, std::move(noReward), true);
}
