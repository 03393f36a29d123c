#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hush {
class GameObject;
}

/// One day card of the daily reward: what the day gives and its three marks (claimable now,
/// claimed, the claim burst).
class DayRewardUI : public hush::Component {
 public:
  /// The mark of the day that can be claimed now (child "Reward/CanGet").
  hush::GameObject* _canClaim = nullptr;
  /// The mark of a claimed day (child "Reward/Claimed").
  hush::GameObject* _claimed = nullptr;
  /// The claim burst (child "Get_rewardEFF").
  hush::GameObject* _claimParticle = nullptr;
  /// A named reward skin; empty for none.
  std::string skin;
  int coin = 0;
  int crystal = 0;

  /// Finds the three marks under the card by their child paths (what the editor does when a
  /// card is placed); marks already set are kept.
  void FindMarks();
  /// Shows the can-claim mark.
  void CanClaim();
  /// Shows the claimed mark.
  void Claimed();
  /// Shows the claimed mark and the burst.
  void Claim();
};
