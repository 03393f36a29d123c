#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/ui/DisplayUI.h"
#include "tests/game/economy/EconomyGame.h"

using namespace hush;

namespace {

class LuckyWheelTest : public EconomyGame {
 protected:
  // A device whose last spin was seven hours ago: the free spin is due and no daily reward.
  void StartWithFreeSpin(HarnessOptions options = {}, AdFill fill = AdFill::Always) {
    MakeHarness(options, fill);
    SeedLastOpenGame(7 * kHour);
    StartGame();
    wheel = menu()->_popupLockWheelUI ? dynamic_cast<PanelLuckyWheelUI*>(menu()->_popupLockWheelUI) : nullptr;
    ASSERT_NE(wheel, nullptr);
    Tap(menu()->_buttonLucky);
    h->StepSeconds(0.5f);
    ASSERT_TRUE(wheel->isOpen());
  }
  // Steps until the spin has stopped; the seconds it took.
  float SpinToTheEnd(float maxSeconds = 40) {
    float start = Time::unscaledTime;
    EXPECT_TRUE(h->StepUntil([&] { return !wheel->IsSpinning(); }, static_cast<int>(maxSeconds / Time::unscaledDeltaTime)));
    return Time::unscaledTime - start;
  }
  std::string Countdown() { return wheel->_timerFree->_displayText->text(); }
  // The wheel's angle at which a spin of `travel` degrees ends in the middle of a slice.
  float StartFor(int slice, float travel) {
    float step = 360.0f / static_cast<float>(wheel->Items.size());
    return std::fmod((slice + 0.5f) * step - std::fmod(travel, 360.0f) + 720.0f, 360.0f);
  }
  void SetAngle(float degrees) { wheel->_circleTransform->SetLocalEulerAngles({0, 0, degrees}); }

  PanelLuckyWheelUI* wheel = nullptr;
};

class LuckyWheelTiming : public LuckyWheelTest, public ::testing::WithParamInterface<int> {};

// 360 degrees per second: 3.6 s to reach it, 2 s at it, 4 s to stop; at any frame rate.
TEST_P(LuckyWheelTiming, SpeedsUpHoldsAndStopsOnThePrizeUnderThePointer) {
  const float dt = 1.0f / static_cast<float>(GetParam());
  StartWithFreeSpin({.fixedDelta = dt});
  ASSERT_FLOAT_EQ(wheel->_circleSpeedRotate, 360.0f);
  int crystals = Crystals();
  Tap(wheel->_freeButton);
  ASSERT_TRUE(wheel->IsSpinning());
  float begun = Time::unscaledTime;
  ASSERT_TRUE(h->StepUntil([&] { return wheel->_speed >= 360.0f; }));
  EXPECT_NEAR(Time::unscaledTime - begun, 3.6f, 2 * dt);
  // Busy: the close button is refused and the slice under the pointer is lit.
  Tap(wheel->_closeButtonUI);
  EXPECT_TRUE(wheel->isOpen());
  ASSERT_GE(wheel->_index, 0);
  // Lit by more than its colour: larger and heavier outlined than every other prize.
  Text* lit = wheel->Items[wheel->_index]->GetComponentInChildren<Text>();
  EXPECT_LT(lit->color.b, 0.5f);
  for (GameObject* item : wheel->Items) {
    const Text* other = item->GetComponentInChildren<Text>();
    if (other == lit) continue;
    EXPECT_GT(lit->transform().localScale.x, other->transform().localScale.x * 1.2f);
    EXPECT_GT(lit->outlineWidth, other->outlineWidth + 2.0f);
  }
  float spun = SpinToTheEnd();
  EXPECT_NEAR(Time::unscaledTime - begun, 9.6f + PanelLuckyWheelUI::kSettleSeconds, 3 * dt) << "after " << spun << " s";
  int slice = wheel->SliceAt(wheel->WheelAngle());
  int prize = wheel->_gains.at(slice);
  EXPECT_EQ(Crystals(), crystals + prize);
  EXPECT_TRUE(h->log().Contains("Scrool " + std::to_string(slice) + "coins" + std::to_string(prize)));
  // It rests in the middle of the slice that pays, never on a line, and that prize stays lit:
  // larger than the others, which are white at their own size.
  const float step = 360.0f / static_cast<float>(wheel->Items.size());
  EXPECT_NEAR(wheel->WheelAngle(), (static_cast<float>(slice) + 0.5f) * step, 0.01f);
  for (size_t i = 0; i < wheel->Items.size(); ++i) {
    const Text* text = wheel->Items[i]->GetComponentInChildren<Text>();
    const bool winner = static_cast<int>(i) == slice;
    if (!winner) {
      EXPECT_EQ(text->color.b, 1.0f) << "every other slice white";
    }
    EXPECT_EQ(text->transform().localScale.x > 1.0f, winner) << "the winner lit";
  }
  h->Step();
  EXPECT_FALSE(Shown(wheel->_freeButton));
  EXPECT_TRUE(Shown(wheel->_videosButton));
  EXPECT_EQ(Countdown(), "5h 59m");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LuckyWheelTiming, ::testing::Values(30, 60, 144));

TEST_F(LuckyWheelTest, AnAdSpinOnTheSameSliceAddsTwoAndTheFlightCarriesIt) {
  StartWithFreeSpin();
  // A first spin measures how far a spin turns; the next ones start where they end on "10".
  SetAngle(0);
  Tap(wheel->_freeButton);
  SpinToTheEnd();
  float travel = wheel->WheelAngle();
  int ten = -1;
  for (int i = 0; i < static_cast<int>(wheel->_gains.size()); ++i) {
    if (wheel->_gains[i] == 10) ten = i;
  }
  ASSERT_GE(ten, 0) << "the prize table has a 10";
  const float start = StartFor(ten, travel);

  // Six hours on, the free spin again, from that start.
  h->AdvanceClock(6 * kHour);
  h->Step();
  ASSERT_TRUE(Shown(wheel->_freeButton));
  SetAngle(start);
  int before = Crystals();
  Tap(wheel->_freeButton);
  SpinToTheEnd();
  EXPECT_EQ(wheel->SliceAt(wheel->WheelAngle()), ten);
  EXPECT_EQ(Crystals(), before + 10);
  EXPECT_EQ(ui()->_panelCrystalEffect->InFlight(), 10);

  // Straight after, only the ad spin is offered; the same start gives 12.
  h->StepSeconds(2.0f);
  ASSERT_TRUE(Shown(wheel->_videosButton));
  SetAngle(start);
  before = Crystals();
  Tap(wheel->_videosButton);
  EXPECT_TRUE(wheel->IsSpinning()) << "busy from the press, before the ad";
  EXPECT_EQ(wheel->_speed, 0.0f);
  SpinToTheEnd(40);
  EXPECT_EQ(wheel->SliceAt(wheel->WheelAngle()), ten);
  EXPECT_EQ(Crystals(), before + 12);
  EXPECT_EQ(ui()->_panelCrystalEffect->InFlight(), 12);
  int64_t stored = std::stoll(Settings::GetString("LastOpenGame"));
  EXPECT_LE(LocalClock::NowTicks() - stored, kMinute) << "every spin restarts the wait";
}

TEST_F(LuckyWheelTest, AnAdThatNeverComesLeavesTheWheelIdleAndClosable) {
  StartWithFreeSpin({}, AdFill::Never);
  int before = Crystals();
  wheel->StartLockWheelAds();
  EXPECT_TRUE(wheel->IsSpinning());
  h->Step(3);
  EXPECT_FALSE(wheel->IsSpinning()) << "the no-reward notice ends the busy state";
  EXPECT_EQ(Crystals(), before);
  EXPECT_EQ(wheel->_speed, 0.0f);
  wheel->Close();
  EXPECT_FALSE(wheel->isOpen());
}

// An ad spin is paid when its ad ends and pays its prize some ten seconds later: stopped in
// between (killed, nothing saved on the way out), the next start offers it again as a free spin
// that still adds the ad's bonus; once taken, the wait is the usual one.
TEST_F(LuckyWheelTest, AnAdSpinCutShortComesBackAtTheNextStart) {
  StartWithFreeSpin();
  Tap(wheel->_freeButton);
  SpinToTheEnd();
  h->StepSeconds(1.0f);
  ASSERT_TRUE(Shown(wheel->_videosButton));
  const int before = Crystals();
  Tap(wheel->_videosButton);
  ASSERT_TRUE(h->StepUntil([&] { return wheel->_speed > 0.0f; }, 60 * 20)) << "the ad has paid: the wheel turns";
  h->StepSeconds(2.0f);
  Root::ResetStatics();
  h->Kill();
  StartGame();
  EXPECT_EQ(Crystals(), before);
  wheel = dynamic_cast<PanelLuckyWheelUI*>(menu()->_popupLockWheelUI);
  ASSERT_NE(wheel, nullptr);
  Tap(menu()->_buttonLucky);
  h->StepSeconds(0.5f);
  ASSERT_TRUE(wheel->isOpen());
  EXPECT_EQ(Countdown(), "Free spin") << "the spin the ad paid for";
  Tap(wheel->_freeButton);
  SpinToTheEnd();
  const int slice = wheel->SliceAt(wheel->WheelAngle());
  EXPECT_EQ(Crystals(), before + wheel->_gains.at(slice) + wheel->_adsGain);
  EXPECT_FALSE(Settings::HasKey("AdSpinPending"));
  h->Step();
  EXPECT_EQ(Countdown(), "5h 59m");
}

TEST_F(LuckyWheelTest, TheFreeSpinComesBackSixHoursAfterTheLastSpin) {
  StartWithFreeSpin();
  EXPECT_EQ(Countdown(), "Free spin");
  Tap(wheel->_freeButton);
  SpinToTheEnd();
  h->Step();
  EXPECT_EQ(Countdown(), "5h 59m");
  h->AdvanceClock(6 * kHour - 2 * kMinute);
  h->Step();
  EXPECT_EQ(Countdown(), "0h 1m");
  EXPECT_FALSE(Shown(wheel->_freeButton));
  h->AdvanceClock(2 * kMinute);
  h->Step();
  EXPECT_EQ(Countdown(), "Free spin");
  ASSERT_TRUE(Shown(wheel->_freeButton));
  EXPECT_FALSE(Shown(wheel->_videosButton));
  // Pressable again, not just shown.
  int before = Crystals();
  Tap(wheel->_freeButton);
  EXPECT_TRUE(wheel->IsSpinning());
  SpinToTheEnd();
  EXPECT_GT(Crystals(), before);
}

}  // namespace
