/*
 * Plays the skin shop inside the whole running game: lotteries, skins earned by ads, paging,
 * swipes, closing and the new-skin popup. StartOwning seeds the stored settings, starts the game
 * and opens the shop; a test then taps widgets or calls the shop directly, steps frames, and
 * compares the purses, the skin data, the stored settings and what the panels show.
 * SkinIdIcon::selectedIdSkin and the settings outlive a single call, so a test that starts the
 * game more than once tears everything down between its cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemSkinShopUI.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/core/ListSkin.h"
#include "game/economy/PanelNewRewardUI.h"
#include "game/economy/PanelSkinUI.h"
#include "game/core/SkinIdIcon.h"
#include "game/economy/SkinShowUI.h"
#include "game/services/AdsController.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarTextUI.h"
#include "game/ui/ProgressBarUI.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// An item's index in the shop is also the id of its skin, so Item(9) shows Skin(9). The pages
// split the ids: 0 to 8 are won with coins, 9 to 17 with crystals, and those from 18 on are earned
// by watching ads.
class SkinShopTest : public EconomyGame {
 protected:
  // A device that owns the given skins (skin 0 always), with coins and crystals, opening the shop.
  void StartOwning(const std::vector<int>& owned, int coins = 0, int crystals = 0, AdFill fill = AdFill::Always) {
    // The order counts: the harness brings a fresh device, the settings are then written to that
    // device, and only after that does the game start and find them.
    MakeHarness({}, fill);
    for (int id : owned) Settings::SetInt("SkinIdIsUnlock" + std::to_string(id), 1);
    Settings::SetInt("Data_coin_value", coins);
    // The crystal purse is stored under the key with "score" in it, next to the coin purse's own
    // key.
    Settings::SetInt("Data_score_value", crystals);
    StartGame();
    shop = dynamic_cast<PanelSkinUI*>(menu()->_skinPanelUI);
    ASSERT_NE(shop, nullptr);
    Tap(menu()->_buttonSkin);
    h->StepSeconds(0.6f);
    ASSERT_TRUE(shop->isOpen());
  }
  ItemSkinShopUI* Item(int i) { return shop->_itemSkinShopUIs.at(i); }
  // Returns the game's own entry, not a copy, so a test sees isUnlock and adsCount change as it
  // steps and can compare the entry's address with the one the popup holds.
  SkinIdIcon& Skin(int id) { return Root::GameManager()->skinData->listSkinResource.at(id); }
  SkinIdIcon* Worn() { return Root::GameManager()->skinData->Selected(); }
  PanelNewRewardUI* newReward() { return shop->newRewardPanel; }
  ProgressBarTextUI* Progress() { return shop->_skinShow->_progressAds; }
  // Gives the first item whose selection marker is on, or -1 when no item has one.
  int Focused() {
    for (size_t i = 0; i < shop->_itemSkinShopUIs.size(); ++i) {
      if (shop->_itemSkinShopUIs[i]->selection->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  // Steps through a lottery and returns the items it highlighted, in order.
  std::vector<int> Highlights(const std::function<void(int)>& eachFrame = nullptr, int maxFrames = 600) {
    std::vector<int> seen;
    // A highlight shows as a tween on the item's object. Only the change from still to tweening is
    // recorded, so a punch lasting many frames counts once, and an item lit again after coming to
    // rest counts again.
    std::vector<bool> was(shop->_itemSkinShopUIs.size(), false);
    for (int f = 0; f < maxFrames; ++f) {
      h->Step();
      if (eachFrame) eachFrame(f);
      for (size_t i = 0; i < was.size(); ++i) {
        bool now = Tweens::IsTweeningTarget(shop->_itemSkinShopUIs[i]->gameObject());
        if (now && !was[i]) seen.push_back(static_cast<int>(i));
        was[i] = now;
      }
      // The test comes after the scan, so a highlight starting in the last frame is still
      // recorded. A break is possible from the fourth frame on, which gives a tap time to start
      // the draw.
      if (!shop->IsDrawing() && f > 2) break;
    }
    return seen;
  }

  PanelSkinUI* shop = nullptr;
};

TEST_F(SkinShopTest, TheCoinLotteryNeedsMoreThanItsPriceAndShowsTheWinner) {
  struct Case {
    int coins;
    bool draws;
  } cases[] = {{1500, false}, {1501, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    StartOwning({}, c.coins);
    ASSERT_EQ(shop->_indexPanel, 0);
    ASSERT_TRUE(Shown(shop->_randomCoin));
    Tap(shop->_randomCoin);
    // Three seconds outlast the 2.5 s of a draw, so a winner would be out by now in either case.
    h->StepSeconds(3.0f);
    int owned = 0;
    // Skin 0 is left out because it is owned from the start; each unlocked skin adds one to the
    // sum.
    for (int id = 1; id < 9; ++id) owned += Skin(id).isUnlock;
    if (!c.draws) {
      EXPECT_EQ(Coins(), 1500);
      EXPECT_EQ(owned, 0);
      EXPECT_FALSE(newReward()->isOpen());
    } else {
      EXPECT_EQ(Coins(), 1);
      EXPECT_EQ(Settings::GetInt("Data_coin_value"), 1);
      ASSERT_EQ(owned, 1);
      int won = SkinIdIcon::selectedIdSkin;
      EXPECT_TRUE(Skin(won).isUnlock);
      EXPECT_EQ(Settings::GetInt("SkinIdIsUnlock" + std::to_string(won)), 1);
      EXPECT_EQ(Settings::GetInt("SkinIdIsSelected"), won);
      EXPECT_EQ(Focused(), won) << "the winner in focus";
      EXPECT_TRUE(Item(won)->selected->activeSelf()) << "and marked as worn";
      EXPECT_EQ(shop->_skinShow->_skeletonGraphic->initialSkinName(), Skin(won).SkinName());
      // The new-skin popup shows it; its bonus pays 5 crystals after an ad, once.
      ASSERT_TRUE(newReward()->isOpen());
      EXPECT_EQ(newReward()->_skinIdIcon, &Skin(won));
      int crystals = Crystals();
      Tap(newReward()->_claimAdsButton);
      // The bonus arrives only after the ad, so the wait is for the purse to change, for up to 15
      // s at 60 frames per second.
      ASSERT_TRUE(h->StepUntil([&] { return Crystals() != crystals; }, 60 * 15));
      EXPECT_EQ(Crystals(), crystals + 5);
      EXPECT_FALSE(newReward()->isOpen());
      EXPECT_EQ(ui()->_panelCrystalEffect->InFlight(), 5);
      // Closed and opened again, the shop shows the winner's page with the winner in focus.
      Tap(shop->_closeButtonUI);
      h->StepSeconds(0.6f);
      Tap(menu()->_buttonSkin);
      h->StepSeconds(0.6f);
      EXPECT_EQ(shop->_indexPanel, 0);
      EXPECT_EQ(Focused(), won);
    }
    // Drops the harness and the statics so the next case starts on a fresh device. The framework
    // calls TearDown once more after the test, which finds the harness already gone and does no
    // harm.
    TearDown();
  }
}

// A lottery is paid in the frame it starts and won 2.5 s later: whenever the app is stopped
// in between (killed with nothing saved on the way out, or quit), the stored file holds both
// or neither, and the next start hands over the skin that was paid for.
TEST_F(SkinShopTest, ALotteryStoppedBeforeItsWinnerIsOutGrantsThePaidSkinAtTheNextStart) {
  struct Case {
    bool crystals;
    int framesBeforeStop;
    bool kill;
  } cases[] = {{false, 0, true}, {false, 1, true}, {false, 90, true}, {true, 60, true}, {false, 90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crystals " << c.crystals << ", frames " << c.framesBeforeStop
                                    << (c.kill ? ", killed" : ", quit"));
    // Both purses can pay for a draw, and only the one used may shrink: 4000 - 1500 = 2500 coins,
    // or 10 - 5 = 5 crystals.
    StartOwning({}, 4000, 10);
    const int firstSkin = c.crystals ? 9 : 1, lastSkin = c.crystals ? 17 : 8;
    // Called directly instead of tapped, because the shop opens on page 0 while the crystal button
    // belongs to page 1.
    if (c.crystals) shop->RandomCrystal();
    else shop->RandomCoin();
    ASSERT_TRUE(shop->IsDrawing());
    h->Step(c.framesBeforeStop + 1);  // the tap's frame ends, and with it the frame's save
    ASSERT_TRUE(shop->IsDrawing());
    if (c.kill) {
      // Kill takes the place of the Relaunch used for quitting, so the statics have to be reset
      // here by hand before the game starts again.
      Root::ResetStatics();
      h->Kill();
      StartGame();
    } else {
      Relaunch();
    }
    int owned = 0;
    for (int id = firstSkin; id <= lastSkin; ++id) owned += Skin(id).isUnlock;
    EXPECT_EQ(owned, 1) << "the paid skin is granted, once";
    EXPECT_EQ(Coins(), c.crystals ? 4000 : 2500);
    EXPECT_EQ(Crystals(), c.crystals ? 5 : 10);
    EXPECT_TRUE(Worn() && Worn()->isUnlock);
    EXPECT_GE(SkinIdIcon::selectedIdSkin, firstSkin) << "and worn, as a drawn skin is";
    EXPECT_FALSE(Settings::HasKey("SkinDrawPending"));
    // Killed again at once, the grant has reached the file as well.
    Root::ResetStatics();
    h->Kill();
    StartGame();
    owned = 0;
    for (int id = firstSkin; id <= lastSkin; ++id) owned += Skin(id).isUnlock;
    // Still one, so the second start has not handed out another skin for the same payment.
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(Coins(), c.crystals ? 4000 : 2500);
    TearDown();
  }
}

TEST_F(SkinShopTest, ThreeLockedSkinsTakeTenHighlightsAndTheTenthWins) {
  StartOwning({1, 2, 3, 4, 5}, 4000);
  float begun = Time::unscaledTime;
  Tap(shop->_randomCoin);
  EXPECT_EQ(Coins(), 2500);
  // Busy: no paging, no focus change, no closing until the winner is out.
  std::vector<int> seen = Highlights([&](int frame) {
    // Frame 20 is about a third of a second into the 2.5 s draw, well before the winner is out.
    if (frame != 20) return;
    ASSERT_TRUE(shop->IsDrawing());
    shop->RightScroll();
    Tap(Item(1));
    Tap(shop->_closeButtonUI);
    EXPECT_EQ(shop->_indexPanel, 0);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_NE(Focused(), 1);
  });
  ASSERT_EQ(seen.size(), 10u);
  // Compared as a set because the order is shuffled: the first three highlights must be the three
  // locked skins, each once.
  EXPECT_EQ(std::set<int>(seen.begin(), seen.begin() + 3), (std::set<int>{6, 7, 8}));
  for (int k = 3; k < 10; ++k) EXPECT_EQ(seen[k], seen[k % 3]) << "the shuffled list, round and round";
  // The extra 1/60 s is one frame, and the tolerance of 0.05 s equals three frames.
  EXPECT_NEAR(Time::unscaledTime - begun, 2.5f + 1.0f / 60.0f, 0.05f);
  int winner = SkinIdIcon::selectedIdSkin;
  EXPECT_EQ(winner, seen[9]) << "the tenth highlight wins: item 9 mod 3 = 0 of the list";
  EXPECT_TRUE(Skin(winner).isUnlock);
  EXPECT_EQ(SkinIdIcon::selectedIdSkin, winner);
  EXPECT_FALSE(Settings::HasKey("SkinDrawPending")) << "a draw that ends leaves nothing to finish";
}

TEST_F(SkinShopTest, OneLockedSkinLeftWinsAtOnceAfterOnePunch) {
  // Skins 1 to 7 are owned, which leaves 8 as the only one to win; 1600 coins pay for one draw and
  // leave 100.
  StartOwning({1, 2, 3, 4, 5, 6, 7}, 1600);
  Tap(shop->_randomCoin);
  std::vector<int> seen = Highlights();
  EXPECT_EQ(seen, std::vector<int>{8});
  EXPECT_TRUE(Skin(8).isUnlock);
  EXPECT_FALSE(shop->IsDrawing());
  EXPECT_FALSE(Shown(shop->_randomCoin)) << "nothing left to win on this page";
  EXPECT_EQ(shop->pageHint->_displayText->text(), "Every skin of this page is yours!");
  // No locked skin left: another press (there is no button) charges nothing.
  shop->RandomCoin();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(SkinShopTest, AdPageSkinsNeedFiveAdsPlusOnePerAdSkinOwned) {
  // Two ad skins are owned, so the next one asks for 5 + 2 = 7 ads.
  StartOwning({18, 19});
  shop->ScrollRectIndex(2);
  shop->OnSelectSkinShopUIs(18);
  EXPECT_FALSE(Shown(Progress())) << "an owned skin shows no progress";
  EXPECT_FALSE(Shown(shop->_watchAds));
  shop->OnSelectSkinShopUIs(20);
  EXPECT_EQ(shop->_targetAdsCount, 7);
  ASSERT_TRUE(Shown(Progress()));
  EXPECT_EQ(Progress()->_displayText->text(), "0/7");
  EXPECT_TRUE(Shown(shop->_watchAds));
  TearDown();

  StartOwning({});
  Tap(shop->rightScroll);
  Tap(shop->rightScroll);
  h->StepSeconds(0.3f);
  ASSERT_EQ(shop->_indexPanel, 2);
  EXPECT_EQ(Focused(), 18) << "paging puts the page's first item in focus";
  EXPECT_EQ(shop->_targetAdsCount, 5);
  for (int ad = 1; ad <= 5; ++ad) {
    SCOPED_TRACE(ad);
    // The next ad loads once the last one has closed.
    ASSERT_TRUE(h->StepUntil([] { return Session::Find<AdsController>()->IsRewardedAdReady(); }, 600));
    Tap(shop->_watchAds);
    // Waits for the skin's own count, since the ad has to play to its end before it is credited.
    ASSERT_TRUE(h->StepUntil([&] { return Skin(18).adsCount == ad; }, 60 * 15));
    // The fifth ad unlocks the skin, and an owned skin shows no progress, so the label is read
    // only after the first four.
    if (ad < 5) {
      EXPECT_EQ(Progress()->_displayText->text(), std::to_string(ad) + "/5");
      EXPECT_FALSE(Skin(18).isUnlock);
    }
  }
  EXPECT_TRUE(Skin(18).isUnlock);
  EXPECT_EQ(Settings::GetInt("SkinIdAdsCount18"), 5);
  EXPECT_FALSE(Shown(shop->_watchAds)) << "the button goes once the skin is owned";
  EXPECT_TRUE(newReward()->isOpen());
  shop->OnSelectSkinShopUIs(19);
  // Skin 18 is now owned, so the target for 19 has risen to 5 + 1 = 6.
  EXPECT_EQ(Progress()->_displayText->text(), "0/6");
}

TEST_F(SkinShopTest, PagingStaysInRangeAndALockedSkinIsOnlyTriedOn) {
  StartOwning({4});
  shop->OnSelectSkinShopUIs(4);
  EXPECT_EQ(Settings::GetInt("SkinIdIsSelected"), 4);
  Tap(shop->leftScroll);  // hidden on page 0: the tap falls on the card
  shop->LeftScroll();
  EXPECT_EQ(shop->_indexPanel, 0);
  // Item 0 has the focus, and as skin 0 is owned it has replaced skin 4 as the one worn. That is
  // why closing the shop at the end returns to 0 and not to 4.
  EXPECT_EQ(Focused(), 0);
  EXPECT_TRUE(shop->dots[0]->activeSelf());
  EXPECT_FALSE(Shown(shop->leftScroll));
  Tap(shop->rightScroll);
  h->StepSeconds(0.3f);
  EXPECT_EQ(shop->_indexPanel, 1);
  EXPECT_EQ(Focused(), 9);
  EXPECT_TRUE(Shown(shop->_randomCrystal));
  EXPECT_FALSE(Shown(shop->_randomCoin));
  EXPECT_FALSE(shop->dots[0]->activeSelf());
  EXPECT_TRUE(shop->dots[1]->activeSelf());
  // With pages 0, 1 and 2 the scroll position runs from 0 to 1, so page 1 sits at 1 / 2.
  EXPECT_NEAR(shop->scrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3);
  // Skin 9 is locked: in focus (and previewed) it may be, worn it is not.
  EXPECT_EQ(SkinIdIcon::selectedIdSkin, 9);
  EXPECT_EQ(shop->_skinShow->_skeletonGraphic->initialSkinName(), "Char/skin09");
  Tap(shop->_closeButtonUI);
  h->StepSeconds(0.6f);
  EXPECT_FALSE(shop->isOpen());
  EXPECT_EQ(SkinIdIcon::selectedIdSkin, 0) << "back in the last owned skin picked";
  EXPECT_EQ(Settings::GetInt("SkinIdIsSelected"), 0);
}

// Closed, the shop's card is switched off (nothing of it drawn or run); reopened while it
// slides out, it stays on.
TEST_F(SkinShopTest, AClosedShopSwitchesItsCardOffUntilItOpensAgain) {
  StartOwning({});
  GameObject* card = shop->Rect()->gameObject();
  EXPECT_TRUE(card->activeSelf());
  shop->Close();
  // Three frames are about 0.05 s, too short for the card to have finished sliding out.
  h->Step(3);
  EXPECT_TRUE(card->activeSelf()) << "on while it slides out";
  shop->Open();
  // Waits longer than the slide takes, so a switch-off left over from the first close would have
  // struck by now.
  h->StepSeconds(1.0f);
  EXPECT_TRUE(card->activeSelf()) << "reopened during the slide";
  shop->Close();
  h->StepSeconds(1.0f);
  EXPECT_FALSE(card->activeSelf());
  Tap(menu()->_buttonSkin);
  EXPECT_TRUE(card->activeSelf());
  h->StepSeconds(0.6f);
  EXPECT_EQ(Focused(), 0) << "and it shows the worn skin in focus";
}

TEST_F(SkinShopTest, ASwipeOverThePagesTurnsThemAndATapStillPicks) {
  StartOwning({});
  glm::vec3 at = Item(4)->transform().position();
  // World y grows upwards and screen y downwards, hence the flip. The same screen point serves for
  // all the drags, whichever page lies under it.
  glm::vec2 screen{at.x, Screen::height - at.y};
  h->Drag(screen, screen - glm::vec2(400, 20));
  h->StepSeconds(0.3f);
  EXPECT_EQ(shop->_indexPanel, 1) << "a swipe to the left brings the next page";
  EXPECT_EQ(Focused(), 9);
  h->Drag(screen, screen - glm::vec2(30, 0));
  EXPECT_EQ(shop->_indexPanel, 1) << "a short drag turns nothing";
  h->Drag(screen, screen + glm::vec2(400, 0));
  h->StepSeconds(0.3f);
  EXPECT_EQ(shop->_indexPanel, 0);
  Tap(Item(5));
  EXPECT_EQ(Focused(), 5);
  EXPECT_EQ(SkinIdIcon::selectedIdSkin, 5);
}

TEST_F(SkinShopTest, TheCrystalLotteryNeedsSixAndTheNewRewardGuardWantsAnOwnedSkin) {
  StartOwning({}, 0, 5);
  shop->ScrollRectIndex(1);
  shop->RandomCrystal();
  h->StepSeconds(3.0f);
  EXPECT_EQ(Crystals(), 5);
  // Written straight into the running purse, one crystal above the price: 6 - 5 leaves 1, while
  // exactly 5 was refused above.
  Root::CurrencyCrystal()->SetData(6);
  shop->RandomCrystal();
  h->StepSeconds(3.0f);
  EXPECT_EQ(Crystals(), 1);
  EXPECT_TRUE(Worn()->isUnlock);
  EXPECT_GE(SkinIdIcon::selectedIdSkin, 9);
  EXPECT_LT(SkinIdIcon::selectedIdSkin, 18);
  // The new-reward claim pays only for a skin the player owns.
  newReward()->Close();
  // Skin 20 is on the ad page and not owned. The popup is given its skin first; the qualified call
  // then runs the base panel's Open, which takes no skin.
  newReward()->Open(Skin(20));
  newReward()->PanelUI::Open();
  newReward()->ClaimAds();
  // Long enough for an ad to end and pay, so a claim let through would show as 1 + 5 = 6 crystals.
  h->StepSeconds(12.0f);
  EXPECT_EQ(Crystals(), 1);
  EXPECT_FALSE(Skin(20).isUnlock);
}

// Whatever the page and whichever skins are owned already, the one skin a lottery grants (stored,
// worn and shown in the new-skin popup) is the last one it highlighted.
TEST_F(SkinShopTest, ALotteryGrantsTheSkinItHighlightedLast) {
  struct Case {
    const char* what;
    int page;
    std::vector<int> owned;
  } cases[] = {
      {"coins, nothing owned", 0, {}},
      {"coins, three owned", 0, {2, 5, 7}},
      {"coins, two left", 0, {1, 2, 3, 5, 6, 8}},
      {"crystals, nothing owned", 1, {}},
      {"crystals, four owned", 1, {9, 11, 14, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Enough of both currencies for a draw on either page, so a case differs only in its page and
    // in the skins already owned.
    StartOwning(c.owned, 5000, 50);
    if (c.page) shop->ScrollRectIndex(c.page);
    h->Step();
    std::vector<bool> before;
    // Records the skins of every page, not just the one drawn on, so a grant on a wrong page is
    // caught too.
    for (size_t id = 0; id < shop->_itemSkinShopUIs.size(); ++id) before.push_back(Skin(static_cast<int>(id)).isUnlock);
    Tap(c.page ? shop->_randomCrystal : shop->_randomCoin);
    std::vector<int> seen = Highlights();
    ASSERT_FALSE(seen.empty());
    const int last = seen.back();
    std::vector<int> granted;
    for (size_t id = 0; id < before.size(); ++id) {
      if (Skin(static_cast<int>(id)).isUnlock && !before[id]) granted.push_back(static_cast<int>(id));
    }
    // The list must hold exactly one id, so no grant and a double grant both fail. With 4 and 7
    // left and 7 highlighted last, it has to be {7}.
    EXPECT_EQ(granted, std::vector<int>{last});
    EXPECT_EQ(Settings::GetInt("SkinIdIsUnlock" + std::to_string(last)), 1);
    EXPECT_EQ(Settings::GetInt("SkinIdIsSelected"), last) << "worn";
    ASSERT_TRUE(newReward()->isOpen());
    EXPECT_EQ(newReward()->_skinIdIcon, &Skin(last));
    TearDown();
  }
}

}  // namespace
