/*
 * Plays the free currency offers through the real menu and shop, with rewarded ads that either
 * load or never do. An offer is tapped, frames are stepped through the ad, and the balances are
 * compared with those read before the tap. Coins and crystals are both checked after each offer,
 * so a payment into the wrong one shows.
 */
#include <gtest/gtest.h>

#include "game/economy/PanelBuyCurrencyUI.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/economy/PanelSkinUI.h"
#include "game/services/AdsController.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class CurrencyPanelTest : public EconomyGame {
 protected:
  PanelBuyCurrencyUI* panel() { return dynamic_cast<PanelBuyCurrencyUI*>(ui()->_panelBuyCurrency); }
  // A rewarded ad watched to the end, once one is loaded.
  void WatchAd(ButtonUI* offer) {
    // An offer tapped before an ad is loaded would have none to play, so the tap waits.
    ASSERT_TRUE(h->StepUntil([] { return Session::Find<AdsController>()->IsRewardedAdReady(); }, 600));
    Tap(offer);
    h->StepSeconds(11.0f);
  }
};

TEST_F(CurrencyPanelTest, EachFreeOfferPaysOnlyAfterItsAdWithAFlightFromItsButton) {
  MakeHarness();
  StartGame();
  // The menu's coin counter opens the panel.
  Tap(menu()->_currencyRect->transform().Find("Coins")->gameObject()->GetComponent<ButtonUI>());
  h->StepSeconds(0.6f);
  ASSERT_TRUE(panel()->isOpen());
  int coins = Coins(), crystals = Crystals();
  Tap(panel()->_adsButtonFreeCoin);
  h->StepSeconds(5.0f);
  EXPECT_EQ(Coins(), coins) << "nothing while the ad plays";
  ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 600));
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(Crystals(), crystals + 1);
  // The 500 coins fly as 20 sprites, all that the flight has; the single crystal flies as one.
  EXPECT_EQ(ui()->_panelCoinEffect->InFlight(), 20);
  EXPECT_EQ(ui()->_panelCrystalEffect->InFlight(), 1);
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), coins + 500);
  h->StepSeconds(2.0f);
  WatchAd(panel()->_adsButtonFreeCrystal);
  // One crystal came with the coin offer and three with this one.
  EXPECT_EQ(Crystals(), crystals + 4);
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_TRUE(panel()->isOpen()) << "the offers stay for another go";
}

TEST_F(CurrencyPanelTest, WithoutAnAdNothingIsPaidAndTheShopsCountersOpenThePanelOverIt) {
  MakeHarness({}, AdFill::Never);
  StartGame();
  Tap(menu()->_buttonSkin);
  h->StepSeconds(0.6f);
  auto* shop = dynamic_cast<PanelSkinUI*>(menu()->_skinPanelUI);
  ASSERT_TRUE(shop->isOpen());
  Tap(shop->Rect()->transform().Find("TitleBand/Currency/Diamonds")->gameObject()->GetComponent<ButtonUI>());
  h->StepSeconds(0.6f);
  ASSERT_TRUE(panel()->isOpen());
  EXPECT_TRUE(shop->isOpen()) << "the shop stays under it";
  int coins = Coins(), crystals = Crystals();
  Tap(panel()->_adsButtonFreeCoin);
  Tap(panel()->_adsButtonFreeCrystal);
  // Longer than the 11 seconds in which a watched ad pays, so a late payment would show.
  h->StepSeconds(12.0f);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Crystals(), crystals);
}

}  // namespace
