#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/DayRewardUI.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/LastOpenGameStamp.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/economy/PanelRewardUI.h"
#include "game/scenes/DailyRewardPanel.h"
#include "game/scenes/LuckyWheelPanel.h"
#include "game/ui/DisplayUI.h"
#include "tests/game/economy/EconomyGame.h"

using namespace hush;

namespace {

class DailyRewardTest : public EconomyGame {
 protected:
  PanelRewardUI* daily() { return Panel<PanelRewardUI>(); }
  PanelLuckyWheelUI* wheel() { return Panel<PanelLuckyWheelUI>(); }
  // Which card shows which mark: "c" claimed, "T" today, "." neither.
  std::string Marks() {
    std::string marks;
    for (DayRewardUI* day : daily()->dayRewardUIs) {
      marks += day->_claimed->activeSelf() ? 'c' : day->_canClaim->activeSelf() ? 'T' : '.';
    }
    return marks;
  }
};

// When the daily reward opens, after how long since the last claim, and on which day; the
// streak moves on when the day is claimed.
TEST_F(DailyRewardTest, OpensOnTheStreaksNextDayOnlyAfterADayAndRestartsAfterThreeDays) {
  struct Case {
    int64_t hoursAgo;
    int storedDay;
    bool opens;
    const char* marks;
    int storedAfterClaim;
  } cases[] = {
      {24, 3, false, ".......", 3},  // exactly a day: not yet
      {25, 3, true, "cccT...", 4},   // the next day of the streak
      {72, 2, true, "ccT....", 3},   // exactly three days is still the streak
      {80, 3, true, "T......", 1},   // more than three days: day 0 again
      {30, 7, true, "T......", 1},   // past the last card: day 0, nothing marked claimed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hoursAgo) + " h, day " + std::to_string(c.storedDay));
    MakeHarness({.clockFollowsFrames = false});  // exactly so many hours at start-up
    SeedLastOpenGame(c.hoursAgo * kHour);
    Settings::SetInt("LastOpenGameDat", c.storedDay);
    StartGame();
    ASSERT_EQ(daily()->dayRewardUIs.size(), 7u);
    EXPECT_EQ(daily()->isOpen(), c.opens);
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(Settings::GetInt("LastOpenGameDat"), c.storedDay) << "an opening alone moves the streak on by nothing";
    if (c.opens) daily()->Claim();
    EXPECT_EQ(Settings::GetInt("LastOpenGameDat"), c.storedAfterClaim);
    TearDown();
  }
}

// Starts that show the panel and end without a claim (a quit, a kill) keep the day: five of
// them used to store days 3 to 7 and put the last card's big reward up on the second day.
TEST_F(DailyRewardTest, StartsWithoutAClaimKeepTheStreaksDay) {
  MakeHarness();
  SeedLastOpenGame(25 * kHour);
  Settings::SetInt("LastOpenGameDat", 3);
  StartGame();
  for (int start = 0; start < 4; ++start) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(daily()->isOpen());
    EXPECT_EQ(Marks(), "cccT...");
    if (start % 2 == 0) {
      Relaunch(kMinute);
    } else {
      Root::ResetStatics();
      h->Kill();
      StartGame();
    }
  }
  ASSERT_TRUE(daily()->isOpen());
  EXPECT_EQ(Marks(), "cccT...");
  int coins = Coins();
  daily()->Claim();
  EXPECT_EQ(Coins(), coins + daily()->dayRewardUIs[3]->coin);
  Relaunch(25 * kHour);
  ASSERT_TRUE(daily()->isOpen());
  EXPECT_EQ(Marks(), "ccccT..") << "one claim, one day on";
}

TEST_F(DailyRewardTest, TheAdDoublesTodaysCoinsOnceAndTheFlightCarriesThem) {
  MakeHarness();
  SeedLastOpenGame(30 * kHour);
  Settings::SetInt("LastOpenGameDat", 2);
  StartGame();
  ASSERT_TRUE(daily()->isOpen());
  DayRewardUI* today = daily()->dayRewardUIs[2];
  today->coin = 100;
  today->crystal = 0;
  int coins = Coins();
  Tap(daily()->_claimX2Button);
  EXPECT_EQ(Coins(), coins) << "nothing before the ad has paid";
  ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 60 * 20));
  EXPECT_EQ(Coins(), coins + 200);
  // 200 coins fly as many sprites as the flight has (20), not 200.
  EXPECT_EQ(ui()->_panelCoinEffect->InFlight(), static_cast<int>(ui()->_panelCoinEffect->_effectCoin.size()));
  EXPECT_TRUE(today->_claimed->activeSelf());
  EXPECT_FALSE(daily()->isOpen());
  // The single claim of the same opening (a second tap as the card leaves) pays nothing more.
  daily()->Claim();
  EXPECT_EQ(Coins(), coins + 200);
  int64_t stored = std::stoll(Settings::GetString("LastOpenGame"));
  EXPECT_LE(LocalClock::NowTicks() - stored, kMinute);
  // The claim restarts the wheel's wait as well: at the next start the free spin is 6 h away.
  Relaunch(kHour);
  EXPECT_FALSE(daily()->isOpen());
  h->Step();
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "4h 59m");
}

TEST_F(DailyRewardTest, TheCloseButtonClaimsTheSingleReward) {
  MakeHarness();
  SeedLastOpenGame(26 * kHour);
  Settings::SetInt("LastOpenGameDat", 0);
  StartGame();
  ASSERT_TRUE(daily()->isOpen());
  int coins = Coins();
  int first = daily()->dayRewardUIs[0]->coin;
  ASSERT_GT(first, 0);
  Tap(daily()->_closeButtonUI);
  EXPECT_EQ(Coins(), coins + first);
  EXPECT_FALSE(daily()->isOpen());
  EXPECT_EQ(ui()->_panelCoinEffect->InFlight(), std::min(first, 20));
}

// A first start on an empty device, with the two panels set up in the game's order: the free
// spin is there at once and the daily reward first opens a day later.
TEST_F(DailyRewardTest, FirstStartTheWheelFirstSpinsFreeAndTheDailyRewardWaitsADay) {
  MakeHarness();
  StartGame();
  EXPECT_FALSE(daily()->isOpen());
  EXPECT_EQ(wheel()->_lastFreeLuckyWheel, 0);
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "Free spin");
  EXPECT_TRUE(wheel()->_freeButton->gameObject()->activeSelf());
  EXPECT_EQ(std::stoll(Settings::GetString("LastOpenGame")), daily()->_lastOpenGame) << "the daily reward read the wheel's stamp";
  // The first free spin waits for the first visit to the wheel, however many starts later.
  Relaunch(11 * kMinute);
  Relaunch(3 * kHour);
  h->Step();
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "Free spin");
  wheel()->CollectCrystal(5);
  Relaunch(kHour);
  h->Step();
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "4h 59m") << "taken, the next one waits as usual";
  EXPECT_FALSE(Settings::HasKey("FirstFreeSpinDue"));
  Relaunch(23 * kHour + kMinute);  // a day and a minute after that spin
  EXPECT_TRUE(daily()->isOpen());
  EXPECT_EQ(Marks(), "T......");
}

// The other order (a layout that sets the daily reward up first): it greets the player on day 0
// at once, and the first free spin comes six hours after that start.
TEST_F(DailyRewardTest, FirstStartTheDailyRewardFirstOpensOnDayZeroAndTheSpinWaitsSixHours) {
  MakeHarness();
  Canvas* canvas = Canvas::Create({.name = "UI"});
  EconomyCatalogue economy;
  ASSERT_TRUE(economy.LoadAsset());
  PanelRewardUI* daily = EconomyPanels::BuildDailyReward(canvas->rectTransform(), economy);
  PanelLuckyWheelUI* wheel = EconomyPanels::BuildLuckyWheel(canvas->rectTransform(), economy);
  daily->Init();
  wheel->Init();
  h->Step(3);
  EXPECT_TRUE(daily->isOpen());
  EXPECT_EQ(daily->_lastOpenGame, 0);
  EXPECT_FALSE(Settings::HasKey("LastOpenGameDat")) << "the day moves on when it is claimed";
  EXPECT_EQ(wheel->_timerFree->_displayText->text(), "5h 59m");
  h->AdvanceClock(6 * kHour);
  h->Step();
  EXPECT_EQ(wheel->_timerFree->_displayText->text(), "Free spin");
}

// What the game builds when economy.json is broken: a wheel without slices that never spins and
// a daily reward without days that never opens, and nothing that crashes.
TEST_F(DailyRewardTest, WithoutACatalogueTheWheelStaysStillAndTheDailyRewardClosed) {
  MakeHarness();
  SeedLastOpenGame(100 * kHour);
  Canvas* canvas = Canvas::Create({.name = "UI"});
  PanelLuckyWheelUI* wheel = EconomyPanels::BuildLuckyWheel(canvas->rectTransform(), EconomyCatalogue{});
  PanelRewardUI* daily = EconomyPanels::BuildDailyReward(canvas->rectTransform(), EconomyCatalogue{});
  wheel->Init();
  daily->Init();
  wheel->Open();
  wheel->StartLockWheel();
  wheel->StartLockWheelAds();
  h->Step(5);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_FALSE(daily->isOpen());
  daily->ClaimX2();
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 0);
}

// Moving the clock must not farm the timed rewards: a jump forward pays once, and a clock set
// back again waits until it has caught up with the last claim or spin, whichever panel paid.
TEST_F(DailyRewardTest, AClockMovedForwardPaysOnceAndSetBackWaitsUntilItCatchesUp) {
  MakeHarness({.clockFollowsFrames = false});
  SeedLastOpenGame(2 * kHour);
  StartGame();
  EXPECT_FALSE(daily()->isOpen());
  Relaunch(25 * kHour);  // the clock jumps a day on
  ASSERT_TRUE(daily()->isOpen());
  daily()->Claim();
  const int coins = Coins();
  Relaunch(-25 * kHour);  // and back
  EXPECT_FALSE(daily()->isOpen()) << "the day claimed in the future is not paid again";
  h->Step();
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "31h 0m") << "the spin waits six hours from that claim";
  EXPECT_FALSE(wheel()->_freeButton->gameObject()->activeSelf());
  // An ad spin meanwhile does not pull the stamp back to the clock's time.
  wheel()->CollectCrystal(0);
  Relaunch(49 * kHour);  // exactly a day after the claim in the future
  EXPECT_FALSE(daily()->isOpen());
  EXPECT_EQ(Coins(), coins);
  Relaunch(kMinute);
  EXPECT_TRUE(daily()->isOpen()) << "caught up: the next day pays";
  TearDown();

  // Seven hours on pays the free spin once; back again, the next one waits for the clock.
  MakeHarness({.clockFollowsFrames = false});
  SeedLastOpenGame(kHour);
  StartGame();
  h->Step();
  EXPECT_FALSE(wheel()->_freeButton->gameObject()->activeSelf());
  Relaunch(7 * kHour);
  h->Step();
  ASSERT_TRUE(wheel()->_freeButton->gameObject()->activeSelf());
  wheel()->CollectCrystal(3);
  Relaunch(-7 * kHour);
  h->Step();
  EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "13h 0m");
  h->AdvanceClock(12 * kHour);
  h->Step();
  EXPECT_FALSE(wheel()->_freeButton->gameObject()->activeSelf());
}

// A stamp that is not a number, or not a possible time (a damaged or hand-edited file), reads
// as none, with one line: both rewards as on a first start, nothing locked, nothing overflows.
TEST_F(DailyRewardTest, AGarbledOrImpossibleStampReadsAsNone) {
  for (const char* stamp : {"yesterday", "-9223372036854775808", "9223372036854775807", "-1"}) {
    SCOPED_TRACE(stamp);
    MakeHarness();
    Settings::SetString("LastOpenGame", stamp);
    StartGame();
    EXPECT_EQ(wheel()->_lastFreeLuckyWheel, 0);
    h->Step();
    EXPECT_TRUE(wheel()->_freeButton->gameObject()->activeSelf());
    EXPECT_EQ(wheel()->_timerFree->_displayText->text(), "Free spin");
    EXPECT_FALSE(daily()->isOpen());
    EXPECT_EQ(Settings::GetString("LastOpenGame").find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(std::stoll(Settings::GetString("LastOpenGame")), LastOpenGameStamp::Read().value());
    int lines = 0;
    for (const auto& line : h->log().Lines()) lines += line.text.find("\"LastOpenGame\" is not a possible time") != std::string::npos;
    EXPECT_EQ(lines, 1);
    TearDown();
  }
}

}  // namespace
