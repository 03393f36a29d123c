#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/PanelUI.h"

class ButtonUI;
class DayRewardUI;

/// The daily reward: opens by itself at start when more than a day has passed since the last
/// claim, shows the streak's day cards, and pays today's card once, or twice over for a
/// rewarded ad. A gap of more than three days starts the streak again.
class PanelRewardUI : public PanelUI {
 public:
  ButtonUI* _claimButton = nullptr;
  /// Claims twice today's reward after a rewarded ad.
  ButtonUI* _claimX2Button = nullptr;
  /// The day cards, day 0 first.
  std::vector<DayRewardUI*> dayRewardUIs;
  /// Time of the last claim, local-clock ticks.
  int64_t _lastOpenGame = 0;
  /// Day of the streak.
  int _day = 0;

  using PanelUI::Open;
  /// Binds the buttons (closing claims the single reward), reads the last claim and opens on
  /// the streak's day when more than a day has passed.
  void Init() override;
  /// Marks the days before day as claimed and day as claimable, stores the next day, opens.
  void Open(int day);
  /// Pays today's card factor times over, stores the claim's time and closes (once per opening).
  void ClaimMult(int factor);
  void Claim() { ClaimMult(1); }
  void ClaimX2() { ClaimMult(2); }

  /// Whether today's card can still be claimed in this opening.
  bool CanClaimToday() const { return _claimable; }

 private:
  DayRewardUI* DayItem(int day) const;
  bool _claimable = false;
};
