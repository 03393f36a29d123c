// The level's offers end to end on the test harness, with an ad service the test drives event by
// event: a reward that comes after its offer ended pays nothing, an offer's count-down holds while
// its ad is on screen, the extra-time bar empties, and an offer opens alone over the panels that
// were up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdServiceHost.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameController.h"
#include "game/core/ModeGame.h"
#include "game/core/ModesData.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelMoreTimeUI.h"
#include "game/ui/PanelReviverUI.h"
#include "game/ui/PanelWinUI.h"
#include "tests/game/economy/EconomyGame.h"
#include "tests/game/services/FakeAdService.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class OfferPanelsTest : public EconomyGame {
 protected:
  void StartLevel(float fps = 60.0f) {
    MakeHarness({.fixedDelta = 1.0f / fps});
    auto owned = std::make_unique<FakeAdService>();
    ads = owned.get();
    h->engine().Service<AdServiceHost>().Install(std::move(owned));
    ads->rewardedReady = true;
    StartGame();
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
    h->StepSeconds(0.5f);
  }
  GameController* gc() { return Session::Find<GameController>(); }
  Player0* player() { return gc()->player.Get(); }
  int Losses() { return Root::GameManager()->modeData->Find(ModeGameType::BabyBirdRescue)->coutLose; }
  // The count-down ran out: the extra-time offer opens.
  void TimeRunsOut() {
    gc()->timerTotal = 0.05f;
    ASSERT_TRUE(h->StepUntil([&] { return Panel<PanelMoreTimeUI>()->isOpen(); }, 10));
  }

  FakeAdService* ads = nullptr;
};

struct Offer {
  const char* name;
  bool revive;
};
const Offer kOffers[] = {{"revive", true}, {"extra time", false}};

// The ad closes without its reward, the player declines, and the reward is reported a moment
// later (inside the time a late reward still pays): the offer is over, nothing is given.
TEST_F(OfferPanelsTest, ARewardAfterTheOfferWasDeclinedGivesNothing) {
  for (const Offer& o : kOffers) {
    SCOPED_TRACE(o.name);
    StartLevel();
    PanelOfferUI* offer = o.revive ? static_cast<PanelOfferUI*>(Panel<PanelReviverUI>()) : Panel<PanelMoreTimeUI>();
    o.revive ? player()->Die() : TimeRunsOut();
    h->StepSeconds(0.5f);
    ASSERT_TRUE(offer->isOpen());
    Tap(offer->_respawnButton);
    h->Step();
    ASSERT_EQ(ads->rewardedShows, 1);
    h->StepSeconds(3.0f);
    ads->RewardedHidden();
    h->Step();
    Tap(offer->_closeButtonUI);
    h->Step();
    EXPECT_EQ(Losses(), 1);
    float timer = gc()->timerTotal;
    ads->RewardReceived();
    h->StepSeconds(4.0f);
    EXPECT_EQ(Losses(), 1);
    EXPECT_TRUE(player()->isDead) << "no revive, no extra time";
    EXPECT_EQ(gc()->timerTotal, timer);
    EXPECT_TRUE(Panel<PanelLoseUI>()->isOpen());
    EXPECT_FALSE(offer->isOpen());
    TearDown();
  }
}

// The multiplied claim's ad closes without its reward, the player takes the plain claim, and the
// reward comes late: the plain claim is all that is paid.
TEST_F(OfferPanelsTest, AWinAdRewardAfterThePlainClaimPaysNothingMore) {
  StartLevel();
  PanelWinUI* win = Panel<PanelWinUI>();
  ui()->OpenWinWindow();
  h->StepSeconds(0.5f);
  ASSERT_TRUE(win->isOpen());
  win->_gainCoin = 700;
  int coins = Coins();
  Tap(win->_multiplyButton);
  h->Step();
  ASSERT_EQ(ads->rewardedShows, 1);
  h->StepSeconds(2.0f);
  ads->RewardedHidden();
  h->Step();
  Tap(win->_continueButton);
  h->Step();
  EXPECT_EQ(Coins(), coins + 700);
  ads->RewardReceived();
  h->StepSeconds(4.0f);
  EXPECT_EQ(Coins(), coins + 700);
}

// While the ad plays (longer than the whole offer) the offer's count-down stands still, and the
// reward at its end takes the offer.
TEST_F(OfferPanelsTest, AnOffersCountDownHoldsWhileItsAdIsOnScreen) {
  for (float fps : {60.0f, 24.0f}) {
    for (const Offer& o : kOffers) {
      SCOPED_TRACE(std::string(o.name) + " at " + std::to_string(fps));
      StartLevel(fps);
      // What is checked is the offer, not the chase: no monster may catch the player again
      // afterwards, wherever the seeded world put them.
      for (EnemyBase* monster : FindObjectsOfType<EnemyBase>()) monster->gameObject()->SetActive(false);
      auto* revive = Panel<PanelReviverUI>();
      auto* more = Panel<PanelMoreTimeUI>();
      PanelOfferUI* offer = o.revive ? static_cast<PanelOfferUI*>(revive) : more;
      o.revive ? player()->Die() : TimeRunsOut();
      h->StepSeconds(1.0f);
      Tap(offer->_respawnButton);
      h->Step();
      ASSERT_EQ(ads->rewardedShows, 1);
      std::string shown = revive->_timerText->_displayText->text();
      float bar = more->_timeLeftBar ? more->_timeLeftBar->fillAmount() : 0.0f;
      h->StepSeconds(20.0f);
      EXPECT_EQ(Losses(), 0) << "the offer did not run out under its ad";
      EXPECT_TRUE(offer->isOpen());
      if (o.revive) {
        EXPECT_EQ(revive->_timerText->_displayText->text(), shown);
      } else if (more->_timeLeftBar) {
        EXPECT_FLOAT_EQ(more->_timeLeftBar->fillAmount(), bar);
      }
      ads->RewardReceived();
      ads->RewardedHidden();
      h->StepSeconds(0.5f);
      EXPECT_FALSE(offer->isOpen());
      EXPECT_EQ(Losses(), 0);
      if (o.revive) {
        EXPECT_TRUE(h->log().Contains(player()->gameObject()->name + "Revive"));
      } else {
        EXPECT_FALSE(player()->isDead) << "the extra time is given";
      }
      TearDown();
    }
  }
}

// The extra-time bar starts full and empties as the offer runs out; the revive offer counts 5 to 0.
TEST_F(OfferPanelsTest, TheExtraTimeBarEmptiesAndTheReviveCountsDown) {
  StartLevel();
  auto* more = Panel<PanelMoreTimeUI>();
  ASSERT_NE(more->_timeLeftBar, nullptr);
  TimeRunsOut();
  h->Step();
  float last = more->_timeLeftBar->fillAmount();
  EXPECT_GT(last, 0.95f);
  for (int second = 1; second <= 8; ++second) {
    h->StepSeconds(1.0f);
    float now = more->_timeLeftBar->fillAmount();
    EXPECT_LT(now, last) << "after " << second << " s";
    EXPECT_NEAR(now, 1.0f - second / PanelMoreTimeUI::kOfferSeconds, 0.03f) << "after " << second << " s";
    last = now;
  }
  TearDown();

  StartLevel();
  auto* revive = Panel<PanelReviverUI>();
  player()->Die();
  h->Step();
  std::vector<std::string> counted;
  for (int f = 0; f < 60 * 6 && revive->isOpen(); ++f) {
    std::string t = revive->_timerText->_displayText->text();
    if (counted.empty() || counted.back() != t) counted.push_back(t);
    h->Step();
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
}

// An offer opens alone: the panels that were up when the player was caught or the count-down ran
// out close under it.
TEST_F(OfferPanelsTest, AnOfferOpensAloneOverThePanelsThatWereUp) {
  for (const Offer& o : kOffers) {
    SCOPED_TRACE(o.name);
    StartLevel();
    ui()->OpenSetting(false);
    h->StepSeconds(0.5f);
    ASSERT_TRUE(ui()->_popupSettingUI->isOpen());
    ui()->_popupSettingUI->Close();
    h->Step();
    // The settings opened again, and in the same frame the run ends.
    ui()->OpenSetting(false);
    if (o.revive) {
      player()->Die();
    } else {
      gc()->timerTotal = -0.01f;
      ui()->OpenTimeOut();
    }
    h->StepSeconds(0.5f);
    std::vector<std::string> open = UIManager::OpenWindowNames();
    EXPECT_EQ(std::count(open.begin(), open.end(), o.revive ? "PanelReviverUI" : "PanelMoreTimeUI"), 1);
    EXPECT_EQ(std::count(open.begin(), open.end(), "PanelPopupSettingUI"), 0);
    EXPECT_FALSE(ui()->_popupSettingUI->isOpen());
    TearDown();
  }
}

}  // namespace
