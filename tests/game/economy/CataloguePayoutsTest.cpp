// The built menu pays what the economy catalogue says, and the lucky wheel pays the slice lit
// under its pointer. The game reads a catalogue of our own here, whose every number differs from
// the shipped one and from the others, so a number taken from anywhere else shows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/economy/PanelBuyCurrencyUI.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/economy/PanelRewardUI.h"
#include "game/services/AdsController.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

constexpr int kSlices[] = {11, 12, 13, 14, 15, 16, 17, 18};
constexpr int kWheelAdBonus = 7;
constexpr int kFreeCoins = 321, kFreeCoinsCrystals = 9, kFreeCrystals = 4;
// Day d pays 100 (d + 1) + 1 coins and 20 + d crystals.
int DayCoins(int d) { return 100 * (d + 1) + 1; }
// Day 4 pays 501 coins and 24 crystals. Single coin amounts end in 1 and doubled ones in 2, so one
// day's doubled coins can't pass for another day's single ones.
int DayCrystals(int d) { return 20 + d; }

// Runs the built game on a catalogue written to the harness's settings folder. MakeDevice comes
// before StartGame, so that the folder is already searched when the game loads its data.
class CataloguePayoutsTest : public EconomyGame {
 protected:
  void MakeDevice(HarnessOptions options = {}) {
    MakeHarness(options);
    std::filesystem::path data = h->settingsDir() / "catalogue" / "data";
    std::filesystem::create_directories(data);
    std::string days;
    for (int d = 0; d < 7; ++d) {
      // The std::string in the middle is needed: two string literals can't be joined with +.
      days += (d ? "," : "") + std::string(R"({"coin": )") + std::to_string(DayCoins(d)) + R"(, "crystale": )" +
              std::to_string(DayCrystals(d)) + "}";
    }
    std::string slices;
    for (int s : kSlices) slices += (slices.empty() ? "" : ",") + std::to_string(s);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its folder is added to the search.
    std::ofstream(data / "economy.json")
        << R"({"shop": {"coinLotteryPrice": 1500, "crystalLotteryPrice": 5, "firstAdsTarget": 5},
        "wheel": {"topSpeed": 360, "adsBonus": )"
        << kWheelAdBonus << R"(, "slices": [)" << slices << R"(]},
        "daily": [)" << days << R"(],
        "currency": {"freeCoins": )"
        << kFreeCoins << R"(, "freeCoinsFlight": 20, "freeCoinsCrystals": )" << kFreeCoinsCrystals
        << R"(, "freeCrystals": )" << kFreeCrystals << R"(},
        "newReward": {"bonusCrystals": 6}})";
    // The folder added is the one above "data", which makes the file's path within it
    // data/economy.json.
    Assets::AddSearchFolder(data.parent_path());
  }
  // The search folders are static and would carry over into later tests. The daily reward test
  // also calls this after each case, so it must bear the framework's own call at the end.
  void TearDown() override {
    Assets::ClearSearchFolders();
    EconomyGame::TearDown();
  }
  void WaitForAnAd() {
    ASSERT_TRUE(h->StepUntil([] { return Session::Find<AdsController>()->IsRewardedAdReady(); }, 600));
  }

  PanelLuckyWheelUI* wheel() { return dynamic_cast<PanelLuckyWheelUI*>(menu()->_popupLockWheelUI); }
  // The slice nearest the pointer, by where the slices and the pointer stand on the screen.
  int SliceUnderThePointer(float* marginDegrees = nullptr) {
    PanelLuckyWheelUI* w = wheel();
    // Angles are measured around the disc's centre, so how far out a slice or the pointer stands
    // makes no difference.
    glm::vec2 centre = w->_circleTransform->position();
    // The pointer stands over the turning disc, on the wheel that holds it.
    Transform* pointer = w->_circleTransform->parent()->Find("Pointer");
    // ASSERT_NE can't be used in a function that returns a value, so the check is followed by a
    // return of -1.
    EXPECT_NE(pointer, nullptr);
    if (!pointer) return -1;
    glm::vec2 up = glm::vec2(pointer->position()) - centre;
    float pointerAt = std::atan2(up.y, up.x);
    int best = -1;
    float bestOff = 1e9f, secondOff = 1e9f;
    for (size_t i = 0; i < w->Items.size(); ++i) {
      glm::vec2 d = glm::vec2(w->Items[i]->transform().position()) - centre;
      // The remainder folds the difference into half a turn either way, so angles on both sides of
      // the atan2 seam compare rightly: 3.1 and -3.1 differ by 6.2, which folds to about -0.08.
      float off = std::abs(std::remainder(std::atan2(d.y, d.x) - pointerAt, 2.0f * 3.14159265f));
      if (off < bestOff) {
        // The old best becomes the runner-up; without this the margin would be measured against a
        // slice further off.
        secondOff = bestOff;
        bestOff = off;
        best = static_cast<int>(i);
      } else if (off < secondOff) {
        secondOff = off;
      }
    }
    // The margin is 0 on a border and grows by two degrees for each degree away from it. With
    // slices 45 degrees apart, a pointer one degree inside is 21.5 from its slice and 23.5 from
    // the next: margin 2.
    if (marginDegrees) *marginDegrees = (secondOff - bestOff) * 57.29578f;
    return best;
  }
  // Read back from the label, so the payment is held against what the player sees, not against the
  // catalogue.
  int PrizeWrittenOn(int slice) { return std::stoi(wheel()->Items[static_cast<size_t>(slice)]->GetComponentInChildren<Text>()->text()); }
  int LitSlice() {
    // Stays -1 while no prize is enlarged, and the caller skips such frames.
    int lit = -1;
    for (size_t i = 0; i < wheel()->Items.size(); ++i) {
      // The lit prize is the one drawn larger than the rest.
      if (wheel()->Items[i]->GetComponentInChildren<Text>()->transform().localScale.x > 1.0f) lit = static_cast<int>(i);
    }
    return lit;
  }
  // Spins to the end; every frame of the spin the slice lit is the one under the pointer (frames
  // with the pointer on a border between two slices aside). The clock is set back `back` ticks
  // half way.
  void SpinWatchingTheLight(int64_t back = 0) {
    int frames = 0, checked = 0;
    ASSERT_TRUE(h->StepUntil(
        [&] {
          // Counted once per check, so the clock jumps a single time, at the 300th; a `back` of 0
          // leaves it alone.
          if (++frames == 300 && back) h->SetClock(h->clockTicks() - back);
          // Once the speed is down to zero the light is no longer compared; the wait goes on until
          // the wheel itself says the spin is over.
          if (!wheel()->IsSpinning() || wheel()->_speed <= 0.0f) return !wheel()->IsSpinning();
          float margin = 0;
          int under = SliceUnderThePointer(&margin);
          if (margin > 2.0f && LitSlice() >= 0) {
            EXPECT_EQ(LitSlice(), under) << "frame " << frames;
            ++checked;
          }
          return false;
        },
        60 * 40));
    // Without this the test would pass even if every frame had been skipped.
    EXPECT_GT(checked, 100);
  }
};

TEST_F(CataloguePayoutsTest, TheWheelPaysThePrizeWrittenOnTheSliceLitUnderThePointerAndTheCataloguesAdBonus) {
  MakeDevice();
  // Seven hours is past the six-hour wait for a free spin but short of the day after which the
  // daily reward would open.
  SeedLastOpenGame(7 * kHour);
  StartGame();
  Tap(menu()->_buttonLucky);
  h->StepSeconds(0.5f);
  ASSERT_TRUE(wheel()->isOpen());
  std::vector<int> written;
  for (size_t i = 0; i < wheel()->Items.size(); ++i) written.push_back(PrizeWrittenOn(static_cast<int>(i)));
  EXPECT_EQ(written, std::vector<int>(std::begin(kSlices), std::end(kSlices)));

  struct Spin {
    const char* what;
    ButtonUI* button;
    int bonus;
    int64_t clockBack;
  };
  h->Step();
  // The order matters: the free spin goes first and uses itself up, and the ad spins then run on
  // the same wheel.
  for (const Spin& s : {Spin{"free spin, clock set back 3 h half way", wheel()->_freeButton, 0, 3 * kHour},
                        Spin{"ad spin", wheel()->_videosButton, kWheelAdBonus, 0},
                        Spin{"ad spin, clock set back a day half way", wheel()->_videosButton, kWheelAdBonus, 24 * kHour}}) {
    SCOPED_TRACE(s.what);
    WaitForAnAd();
    ASSERT_TRUE(Shown(s.button));
    int before = Crystals();
    Tap(s.button);
    ASSERT_TRUE(wheel()->IsSpinning());
    SpinWatchingTheLight(s.clockBack);
    float margin = 0;
    int slice = SliceUnderThePointer(&margin);
    ASSERT_GE(slice, 0);
    EXPECT_GT(margin, 0.5f) << "the wheel stops inside a slice";
    // An ad spin that stops on slice 3 pays 14 + 7 = 21 crystals, a free one 14.
    EXPECT_EQ(Crystals(), before + PrizeWrittenOn(slice) + s.bonus) << "slice " << slice;
    h->StepSeconds(1.0f);
    EXPECT_FALSE(Shown(wheel()->_freeButton)) << "no free spin again so soon, whatever the clock did";
  }
}

TEST_F(CataloguePayoutsTest, TheDailyRewardPaysTheDaysCoinsAndCrystalsOnceOrBothDoubledForAnAd) {
  for (bool doubled : {false, true}) {
    for (int day : {0, 4, 6}) {
      SCOPED_TRACE(testing::Message() << "day " << day << (doubled ? ", doubled" : ""));
      MakeDevice();
      // More than a day, so the panel opens, and less than three, so the streak keeps the day
      // stored below.
      SeedLastOpenGame(25 * kHour);
      Settings::SetInt("LastOpenGameDat", day);
      StartGame();
      auto* daily = Panel<PanelRewardUI>();
      ASSERT_TRUE(daily->isOpen());
      int coins = Coins(), crystals = Crystals();
      if (doubled) {
        WaitForAnAd();
        Tap(daily->_claimX2Button);
        // Waits on the coins alone; the crystals are checked in the same frame, so both have to be
        // paid together.
        ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 60 * 20));
      } else {
        Tap(daily->_claimButton);
      }
      const int times = doubled ? 2 : 1;
      // Day 4 doubled gives 2 * 501 = 1002 coins and 2 * 24 = 48 crystals.
      EXPECT_EQ(Coins(), coins + times * DayCoins(day));
      EXPECT_EQ(Crystals(), crystals + times * DayCrystals(day));
      EXPECT_FALSE(daily->isOpen());
      TearDown();
    }
  }
}

TEST_F(CataloguePayoutsTest, TheFreeCurrencyOffersPayTheCataloguesCoinsAndCrystals) {
  MakeDevice();
  StartGame();
  auto* panel = dynamic_cast<PanelBuyCurrencyUI*>(ui()->_panelBuyCurrency);
  Tap(menu()->_currencyRect->transform().Find("Coins")->gameObject()->GetComponent<ButtonUI>());
  h->StepSeconds(0.6f);
  ASSERT_TRUE(panel->isOpen());
  int coins = Coins(), crystals = Crystals();
  WaitForAnAd();
  Tap(panel->_adsButtonFreeCoin);
  ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 60 * 20));
  EXPECT_EQ(Coins(), coins + kFreeCoins);
  EXPECT_EQ(Crystals(), crystals + kFreeCoinsCrystals);
  h->StepSeconds(2.0f);
  WaitForAnAd();
  Tap(panel->_adsButtonFreeCrystal);
  // The wait starts from the total the first offer left, 9 above the start; the second brings it
  // to 9 + 4 = 13 and must leave the coins alone.
  ASSERT_TRUE(h->StepUntil([&] { return Crystals() != crystals + kFreeCoinsCrystals; }, 60 * 20));
  EXPECT_EQ(Crystals(), crystals + kFreeCoinsCrystals + kFreeCrystals);
  EXPECT_EQ(Coins(), coins + kFreeCoins);
}

}  // namespace
