// The end of a level through the whole game on the test harness: the win panel and its claims,
// the revive and extra-time offers with and without an ad, the freeze of a paused level, and the
// level screens with the transition back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/core/Texts.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/UILoadingScene.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelMoreTimeUI.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelReviverUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/PanelWinUI.h"
#include "game/ui/RewardedAdButton.h"
#include "game/ui/UILevel.h"
#include "game/ui/UILose.h"
#include "game/ui/UITransitionScreen.h"
#include "game/ui/UIWin.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A house ad plays 10 s before it pays; a little more covers its closing frames.
constexpr float kWatchAdSeconds = 11.0f;

class RunLoopTest : public EconomyGame {
 protected:
  /// The game up to the menu, then the first mode's level running.
  void StartLevel(AdFill fill = AdFill::Always, float fps = 60.0f) {
    MakeHarness({.fixedDelta = 1.0f / fps}, fill);
    StartGame();
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([] { return Session::Find<GameController>() && Session::Find<GameController>()->player; }, 900));
    h->StepSeconds(1.5f);  // the loading screen has gone
  }
  GameController* gc() { return Session::Find<GameController>(); }
  Player0* player() { return gc()->player.Get(); }
  ModeGame& birds() { return *Root::GameManager()->modeData->Find(ModeGameType::BabyBirdRescue); }
  static std::string TextOf(const DisplayUI* d) { return d->_displayText->text(); }
  template <class T>
  static T* View() {
    auto views = FindObjectsOfType<T>(true);
    return views.empty() ? nullptr : views.front();
  }
  // Steps until the loading screen has brought the menu back.
  bool BackAtTheMenu() {
    return h->StepUntil([&] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu && menu()->IsShown(); }, 600);
  }
};

TEST_F(RunLoopTest, WinPanelScaleEdgesAndTheLabelUnderEachPosition) {
  MakeHarness();
  StartGame();
  PanelWinUI* win = Panel<PanelWinUI>();
  ASSERT_TRUE(win);
  // Labels 150, 160, 200, 160 and 150 wide.
  EXPECT_EQ(win->_multSize, (std::array<float, 5>{0, 150, 310, 510, 670}));
  struct Case {
    float position;
    int label;
  } cases[] = {{0, 0}, {150, 0}, {150.5f, 1}, {310, 1}, {311, 2}, {509, 2}, {700, 4}, {820, 4}};
  for (const Case& c : cases) EXPECT_EQ(win->LabelAt(c.position), c.label) << c.position;
}

TEST_F(RunLoopTest, WinPanelPaysEachClaimOnceAndGoesBackToTheMenu) {
  struct Case {
    const char* name;
    bool rewarded;
    int label;
    int coins;
    int crystals;
  } cases[] = {
      {"plain claim", false, 0, 700, 3},
      {"rewarded, middle label", true, 2, 3500, 5},
      {"rewarded, outer label", true, 4, 1400, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHarness();
    StartGame();
    PanelWinUI* win = Panel<PanelWinUI>();
    ui()->OpenWinWindow();
    h->StepSeconds(0.5f);
    ASSERT_TRUE(win->isOpen());
    win->_gainCoin = 700;
    win->_gainCrystal = 3;
    int coins = Coins(), crystals = Crystals();
    int occasions = Session::Find<AdsController>()->_showInterAdsInterstitialAfter;
    if (c.rewarded) {
      Tap(win->_multiplyButton);
      EXPECT_EQ(Coins(), coins) << "nothing before the ad has paid";
      // The arrow stands on the label under test when the reward comes in.
      win->_update = false;
      win->_multiple = c.label;
      ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 60 * 20));
    } else {
      Tap(win->_continueButton);
      h->StepSeconds(0.3f);
      Tap(win->_continueButton);  // a second tap before the menu loads
    }
    EXPECT_EQ(Coins(), coins + c.coins);
    EXPECT_EQ(Crystals(), crystals + c.crystals);
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), coins + c.coins) << "stored at once";
    // The panel ends on what was paid: an ad claim once showed +3 crystals and paid 5.
    EXPECT_EQ(TextOf(win->_gainCoinText), std::to_string(c.coins));
    EXPECT_EQ(TextOf(win->_gainCrystalText), std::to_string(Settings::GetInt("Data_score_value") - crystals));
    EXPECT_GT(ui()->_panelCoinEffect->InFlight(), 0);
    h->StepSeconds(PanelWinUI::kClaimToMenuSeconds + 0.05f);
    EXPECT_TRUE(ui()->_loadingSceneWindow->IsLoading()) << "the menu loads 0.85 s after the claim";
    EXPECT_FALSE(win->isOpen());
    EXPECT_EQ(Session::Find<AdsController>()->_showInterAdsInterstitialAfter, occasions - 1) << "one interstitial occasion";
    EXPECT_TRUE(BackAtTheMenu());
    EXPECT_EQ(Coins(), coins + c.coins) << "paid once";
    TearDown();
  }
}

// The multiplier button must say what it pays (coins and crystals) from the first frame of every
// showing, even when the arrow comes back on the label it last stood on.
TEST_F(RunLoopTest, WinPanelAdButtonShowsThisWinsPayAtOnce) {
  MakeHarness();
  StartGame();
  PanelWinUI* win = Panel<PanelWinUI>();
  for (int showing = 0; showing < 2; ++showing) {
    win->Open();
    EXPECT_EQ(win->_multiplyButton->_displayText->text(),
              std::to_string(win->_multi[static_cast<size_t>(win->_multiple)] * win->_gainCoin));
    EXPECT_GE(win->_gainCoin, 500);
    EXPECT_LE(win->_gainCoin, 990);
    EXPECT_EQ(win->_gainCoin % 10, 0);
    EXPECT_EQ(TextOf(win->_gainCoinText), std::to_string(win->_gainCoin));
    EXPECT_EQ(win->_multiplyCrystalText->text(), "+" + std::to_string(win->_gainCrystal + PanelWinUI::kAdCrystalBonus))
        << "the crystals the ad claim pays, before the tap";
    win->Close();
    h->StepSeconds(0.5f);
  }
}

// The player caught and nothing taken: 5 shows at once, 0 from 6 s, the loss at 7.2 s, once. With
// no video to be had the panel says so from the start and its ad button rests; tapped, it
// changes nothing.
TEST_F(RunLoopTest, ReviveOfferRunsOutIntoOneLoss) {
  for (bool tapWithoutAd : {false, true}) {
    for (float fps : {60.0f, 25.0f}) {
      SCOPED_TRACE(std::string(tapWithoutAd ? "tapped, no ad" : "left alone") + " at " + std::to_string(fps));
      StartLevel(AdFill::Never, fps);
      PanelReviverUI* revive = Panel<PanelReviverUI>();
      player()->Die();
      double caughtAt = Time::timeAsDouble;
      auto since = [&] { return Time::timeAsDouble - caughtAt; };
      h->Step();
      ASSERT_TRUE(revive->isOpen());
      EXPECT_EQ(TextOf(revive->_timerText), "5");
      h->Step();
      EXPECT_TRUE(revive->_adOffer->noAdHint->gameObject()->activeSelf()) << "no video: the panel says so at once";
      EXPECT_FALSE(revive->_respawnButton->_button->interactable) << "and its button rests";
      if (tapWithoutAd) {
        h->StepSeconds(0.5f);
        Tap(revive->_respawnButton);
        h->Step(2);
        EXPECT_TRUE(revive->_adOffer->noAdHint->gameObject()->activeSelf()) << "no ad: the panel says so";
        EXPECT_FALSE(revive->_adOffer->waiting()) << "and does not wait";
      }
      ASSERT_TRUE(h->StepUntil([&] { return TextOf(revive->_timerText) == "0"; }, 1000));
      EXPECT_NEAR(since(), 6.0, 1.01 / fps);
      ASSERT_TRUE(h->StepUntil([&] { return birds().coutLose > 0; }, 1000));
      EXPECT_NEAR(since(), 7.2, 1.01 / fps);
      EXPECT_FALSE(revive->isOpen());
      EXPECT_TRUE(Panel<PanelLoseUI>()->isOpen());
      h->StepSeconds(8.0f);
      EXPECT_EQ(birds().coutLose, 1) << "lost once";
      EXPECT_EQ(Settings::GetInt(birds().LoseKey()), 1);
      TearDown();
    }
  }
}

// The clock starts when the player sees the level: the level is active under the loading screen
// for about a second, and its count-down holds until the screen has gone.
TEST_F(RunLoopTest, CountDownHoldsUnderTheLoadingScreen) {
  for (float fps : {60.0f, 25.0f}) {
    SCOPED_TRACE(fps);
    MakeHarness({.fixedDelta = 1.0f / fps}, AdFill::Always);
    StartGame();
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([] { return Session::Find<GameController>() && Session::Find<GameController>()->player; }, 900));
    ASSERT_TRUE(UIManager::LoadingScreenUp());
    float full = gc()->timerTotal;
    ASSERT_TRUE(h->StepUntil([] { return !UIManager::LoadingScreenUp(); }, 600));
    EXPECT_EQ(gc()->timerTotal, full) << "not a moment lost under the screen";
    h->StepSeconds(1.0f);
    EXPECT_NEAR(gc()->timerTotal, full - 0.9f, 0.05f) << "then it runs";
    TearDown();
  }
}

// The lose panel tells a player how the level went: out of time, or caught, also when a run lost
// to the clock is replayed and then lost to a monster.
TEST_F(RunLoopTest, LosePanelSaysWhetherTheClockOrAMonsterEndedTheRun) {
  StartLevel(AdFill::Never);
  PanelLoseUI* lose = Panel<PanelLoseUI>();
  gc()->timerTotal = 0.05f;
  ASSERT_TRUE(h->StepUntil([&] { return Panel<PanelMoreTimeUI>()->isOpen(); }, 10));
  h->StepSeconds(1.0f);  // slid in
  Tap(Panel<PanelMoreTimeUI>()->_closeButtonUI);
  h->Step();
  ASSERT_TRUE(lose->isOpen());
  EXPECT_EQ(lose->_titleText->text(), Texts::Get(PanelLoseUI::kTimeUpTitle));
  EXPECT_EQ(lose->_messageText->text(), Texts::Get(PanelLoseUI::kTimeUpMessage));

  lose->Restart();
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !player()->isDead; }, 900));
  h->StepSeconds(1.5f);
  player()->Die();
  h->StepSeconds(1.0f);
  Tap(Panel<PanelReviverUI>()->_closeButtonUI);
  h->Step();
  ASSERT_TRUE(lose->isOpen());
  EXPECT_EQ(lose->_titleText->text(), Texts::Get(PanelLoseUI::kCaughtTitle));
  EXPECT_EQ(lose->_messageText->text(), Texts::Get(PanelLoseUI::kCaughtMessage));
  EXPECT_EQ(birds().coutLose, 2);
}

// Companions can bring the last bird home while the player lies caught: the win panel takes over
// from the revive offer. That offer is over then; its count-down must not end the next run.
TEST_F(RunLoopTest, AWinOverTheReviveOfferEndsTheOfferAndItsCountDown) {
  StartLevel(AdFill::Never);
  PanelReviverUI* revive = Panel<PanelReviverUI>();
  PanelWinUI* win = Panel<PanelWinUI>();
  player()->Die();
  h->StepSeconds(0.5f);
  ASSERT_TRUE(revive->isOpen());
  Root::GameManager()->GameWin();  // as the companions' last delivery does
  h->StepSeconds(0.5f);
  EXPECT_FALSE(revive->isOpen());
  EXPECT_FALSE(revive->offerStands());
  ASSERT_TRUE(win->isOpen());
  Tap(win->_continueButton);
  ASSERT_TRUE(BackAtTheMenu());
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
  h->StepSeconds(7.0f);  // well past the old offer's 7.2 s
  EXPECT_TRUE(Root::GameManager()->gameStart()) << "the new run goes on";
  EXPECT_EQ(birds().coutLose, 0);
  EXPECT_FALSE(Panel<PanelLoseUI>()->isOpen());
}

// A task panel closed before its task is done gives the mission back: the player can start it
// again where it stands, and companions may take it. Left waiting, nobody could ever finish it
// and the level could not be won.
TEST_F(RunLoopTest, ATaskPanelClosedUnfinishedGivesItsMissionBack) {
  MakeHarness();
  StartGame();
  ModesData* modes = Root::GameManager()->modeData;
  modes->Unlock(*modes->Find(ModeGameType::MissionImpossible));
  Root::GameManager()->StartGame(ModeGameType::MissionImpossible);
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
  GamePlayMenu* hud = gc()->gamePlayMenu.Get();
  auto openTask = [] {
    for (PanelTaskUI* task : FindObjectsOfType<PanelTaskUI>(true))
      if (task->isOpen()) return task;
    return static_cast<PanelTaskUI*>(nullptr);
  };
  for (bool byBack : {false, true}) {
    SCOPED_TRACE(byBack ? "closed by Back" : "closed by its button");
    MissionInLevel* mission = nullptr;
    for (const auto& m : gc()->levelController->listMissionIngame)
      if (m && !m->waiting && !m->completed) mission = m.Get();
    ASSERT_NE(mission, nullptr);
    player()->TryOpen(mission);
    hud->Action();
    h->StepSeconds(0.5f);
    PanelTaskUI* task = openTask();
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(mission->waiting);
    if (byBack) {
      h->KeyDown(Key::Escape);
      h->Step();
      h->KeyUp(Key::Escape);
    } else {
      Tap(task->_closeButtonUI);
    }
    h->StepSeconds(0.5f);
    EXPECT_FALSE(task->isOpen());
    EXPECT_FALSE(mission->waiting) << "open again";
    EXPECT_FALSE(mission->completed);
    EXPECT_FALSE(player()->listMission);
    hud->Action();  // the use button offers it again at once
    h->StepSeconds(0.5f);
    EXPECT_TRUE(mission->waiting);
    ASSERT_NE(openTask(), nullptr);
    Tap(openTask()->_closeButtonUI);
    h->StepSeconds(0.5f);
  }
}

TEST_F(RunLoopTest, DecliningTheReviveLosesAtOnceAndItsCountDownNeverFiresLater) {
  StartLevel(AdFill::Never);
  PanelReviverUI* revive = Panel<PanelReviverUI>();
  player()->Die();
  h->StepSeconds(1.0f);
  Tap(revive->_closeButtonUI);
  h->Step();
  EXPECT_EQ(birds().coutLose, 1);
  // A new run within the 7.2 s: the old count-down must not end it.
  Panel<PanelLoseUI>()->Restart();
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !player()->isDead; }, 900));
  h->StepSeconds(8.0f);
  EXPECT_EQ(birds().coutLose, 1);
  EXPECT_TRUE(Root::GameManager()->gameStart());
}

// With an ad to show: the count-down holds while it plays (10 s, longer than the offer), the
// reward closes every panel and the player gets up and plays on.
TEST_F(RunLoopTest, ARewardedReviveResumesTheRun) {
  StartLevel(AdFill::Always);
  PanelReviverUI* revive = Panel<PanelReviverUI>();
  h->StepSeconds(2.0f);  // the first rewarded ad has loaded
  player()->Die();
  h->StepSeconds(0.5f);
  Tap(revive->_respawnButton);
  h->StepSeconds(kWatchAdSeconds);
  EXPECT_EQ(birds().coutLose, 0);
  EXPECT_FALSE(revive->isOpen());
  EXPECT_TRUE(Root::GameManager()->gameStart());
  EXPECT_EQ(UIManager::OpenWindowNames(), std::vector<std::string>{"UILevel"});
  h->StepSeconds(3.1f);
  EXPECT_FALSE(player()->isDead) << "protected for 3 s, then alive";
  EXPECT_TRUE(player()->isMove);
}

TEST_F(RunLoopTest, ExtraTimeOfferLosesAfter8Point5SecondsOrGivesFifteenSeconds) {
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "watched" : "left alone");
    StartLevel(AdFill::Always);
    PanelMoreTimeUI* more = Panel<PanelMoreTimeUI>();
    h->StepSeconds(2.0f);
    gc()->timerTotal = 0.05f;
    ASSERT_TRUE(h->StepUntil([&] { return more->isOpen(); }, 10));
    EXPECT_TRUE(player()->isDead) << "the count stops";
    if (!watch) {
      h->StepSeconds(8.4f);
      EXPECT_EQ(birds().coutLose, 0);
      h->StepSeconds(0.15f);
      EXPECT_EQ(birds().coutLose, 1);
      EXPECT_TRUE(Panel<PanelLoseUI>()->isOpen());
      EXPECT_EQ(Panel<PanelLoseUI>()->_titleText->text(), Texts::Get(PanelLoseUI::kTimeUpTitle));
    } else {
      h->StepSeconds(0.5f);
      Tap(more->_respawnButton);
      h->StepSeconds(kWatchAdSeconds);
      EXPECT_FALSE(more->isOpen());
      EXPECT_EQ(birds().coutLose, 0);
      EXPECT_FALSE(player()->isDead);
      EXPECT_GT(gc()->timerTotal, 14.0f);
      EXPECT_LT(gc()->timerTotal, 15.0f) << "and the count runs again";
    }
    TearDown();
  }
}

// A level holds still under its pause and settings panels; the ad offers do not freeze it.
TEST_F(RunLoopTest, PauseAndSettingsFreezeTheLevelAndTheOffersDoNot) {
  StartLevel();
  PanelUI* pause = nullptr;
  for (const auto& p : ui()->allPanels()) {
    if (dynamic_cast<PanelPauseUI*>(p.Get())) pause = p.Get();
  }
  struct Case {
    const char* name;
    std::function<void()> open;
    PanelUI* panel;
  } cases[] = {
      {"pause button", [&] { Tap(View<UILevel>()->_pauseButton); }, pause},
      {"settings button", [&] { ui()->OpenSetting(false); }, ui()->_popupSettingUI},
      {"escape key", [&] { h->KeyDown(Key::Escape); h->Step(); h->KeyUp(Key::Escape); }, pause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    h->Step(2);
    ASSERT_TRUE(c.panel->isOpen());
    float timer = gc()->timerTotal;
    h->StepSeconds(2.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(gc()->timerTotal, timer) << "the count-down stands still";
    c.panel->Close();
    h->StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_LT(gc()->timerTotal, timer);
  }
  player()->Die();
  h->StepSeconds(1.0f);
  EXPECT_EQ(Time::timeScale, 1.0f) << "the revive offer counts on the level's time";
  // Home from the in-level settings leaves no freeze behind in the menu.
  Panel<PanelReviverUI>()->Lose();
  Panel<PanelLoseUI>()->Restart();
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !player()->isDead; }, 900));
  h->StepSeconds(1.5f);
  ui()->OpenSetting(false);
  h->StepSeconds(0.5f);
  EXPECT_EQ(Time::timeScale, 0.0f);
  Tap(ui()->_popupSettingUI->_homeButton);
  EXPECT_TRUE(BackAtTheMenu());
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(RunLoopTest, InLevelScreenOpensAfterItsBandsSlideInAndHoldsThePauseButton) {
  MakeHarness();
  StartGame();
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h->StepUntil([] { return View<UILevel>() != nullptr; }, 900));
  UILevel* level = View<UILevel>();
  EXPECT_EQ(level->VisibilityStatus(), WindowStatus::Opening);
  h->StepSeconds(0.65f);
  EXPECT_EQ(level->VisibilityStatus(), WindowStatus::Opening);
  h->StepSeconds(0.1f);
  EXPECT_EQ(level->VisibilityStatus(), WindowStatus::Opened) << "opened after 0.7 s";
  EXPECT_TRUE(level->_panelPause);
}

TEST_F(RunLoopTest, WinScreenSegmentsAndClaimsThenTheTransitionBackToTheMenu) {
  MakeHarness();
  StartGame();
  UIWin* win = View<UIWin>();
  UITransitionScreen* transition = View<UITransitionScreen>();
  ASSERT_TRUE(win && transition);
  float width = win->_width;
  win->_width = 500;
  struct Case {
    float x;
    int segment;
  } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 2}, {499, 4}, {500, 4}};
  for (const Case& c : cases) EXPECT_EQ(win->SegmentAt(c.x), c.segment) << c.x;
  win->_width = width;

  struct Claim {
    const char* name;
    bool rewarded;
    int coins;
  } claims[] = {{"collect", false, 10}, {"rewarded, middle segment", true, 60}};
  for (const Claim& c : claims) {
    SCOPED_TRACE(c.name);
    win->Open();
    h->StepSeconds(0.5f);
    ASSERT_EQ(win->VisibilityStatus(), WindowStatus::Opened);
    int coins = Coins();
    if (c.rewarded) {
      Tap(win->_nextX3Button);
      // The segment under the arrow when the reward comes in pays.
      win->_update = false;
      win->_multiple = 2;
      ASSERT_TRUE(h->StepUntil([&] { return Coins() != coins; }, 60 * 20));
    } else {
      Tap(win->_nextButton);
      win->NextLevel();  // a second claim as the card leaves
    }
    EXPECT_EQ(Coins(), coins + c.coins);
    h->StepSeconds(0.3f);
    EXPECT_EQ(win->VisibilityStatus(), WindowStatus::Closed);
    EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Opening) << "the transition screen takes over";
    h->StepSeconds(2.2f);
    EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Closed);
    EXPECT_TRUE(menu()->IsShown());
    EXPECT_EQ(Coins(), coins + c.coins);
  }
}

TEST_F(RunLoopTest, LoseScreenRetryEndsThroughTheTransitionAndARewardedReviveDoesNot) {
  StartLevel(AdFill::Always);
  UILose* lose = View<UILose>();
  UITransitionScreen* transition = View<UITransitionScreen>();
  h->StepSeconds(1.0f);
  player()->Die();
  Panel<PanelReviverUI>()->Close();  // the lose screen stands in for the offer
  lose->Open();
  h->StepSeconds(0.5f);
  Tap(lose->_reviveButton);
  h->StepSeconds(kWatchAdSeconds);
  EXPECT_EQ(lose->VisibilityStatus(), WindowStatus::Closed);
  EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Closed) << "a revive resumes the level";
  EXPECT_TRUE(Root::GameManager()->gameStart());
  h->StepSeconds(3.1f);
  EXPECT_FALSE(player()->isDead);

  lose->Open();
  h->StepSeconds(0.5f);
  Tap(lose->_retryButton);
  h->StepSeconds(0.3f);
  EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Opening);
  h->StepSeconds(2.2f);
  EXPECT_TRUE(menu()->IsShown());
  EXPECT_FALSE(Root::GameManager()->gameStart()) << "the game state is back at the menu";
}

TEST_F(RunLoopTest, TransitionScreenTakesTwoPointOneSecondsAndCanBeReopenedByItsListener) {
  MakeHarness();
  StartGame();
  UITransitionScreen* transition = View<UITransitionScreen>();
  UiImage* splash = transition->_splashImage.SplashImage;
  int full = 0, closed = 0;
  transition->OnFullSplashScreen.Subscribe([&] { ++full; });
  transition->OnClosedSplashScreen.Subscribe([&] {
    if (++closed == 1) transition->Open();  // a listener may open it again
  });
  transition->Open();
  h->StepSeconds(1.05f);
  EXPECT_EQ(full, 1);
  EXPECT_NEAR(splash->alpha(), 1.0f, 0.01f);
  h->StepSeconds(1.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Opening) << "reopened";
  EXPECT_LT(splash->alpha(), 0.1f) << "the second run starts clear";
  h->StepSeconds(2.2f);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(transition->VisibilityStatus(), WindowStatus::Closed);
  EXPECT_EQ(splash->alpha(), 0.0f);
}

}  // namespace
