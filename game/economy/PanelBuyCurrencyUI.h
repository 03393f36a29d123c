#pragma once
#include "game/ui/PanelUI.h"

class ButtonUI;

/// The currency panel, opened by a tap on a currency counter: free coins or free crystals for
/// watching a rewarded ad.
class PanelBuyCurrencyUI : public PanelUI {
 public:
  ButtonUI* _adsButtonFreeCoin = nullptr;
  ButtonUI* _adsButtonFreeCrystal = nullptr;
  /// The free-coins ad: coins, how many coins fly, and the crystal that comes with them.
  int freeCoins = 500;
  int freeCoinsFlight = 20;
  int freeCoinsCrystals = 1;
  /// The free-crystals ad.
  int freeCrystals = 3;

  /// Binds the two offers; each pays only once its ad has.
  void Init() override;
  /// The free-coins offer's reward.
  void PayFreeCoins();
  /// The free-crystals offer's reward.
  void PayFreeCrystals();
};
