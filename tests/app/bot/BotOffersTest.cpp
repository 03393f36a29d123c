// The automatic player's answers to a level's offers and what its report makes of them, on the
// whole game with ads that always fill: a person takes a few ads for one level, not one after
// another for ever; a run lost to a catch and one lost to the clock are told apart; only the
// player walking again is a revive.
#include <gtest/gtest.h>

#include <map>

#include "app/bot/Autoplay.h"
#include "app/bot/RunRecord.h"
#include "engine/core/SceneManager.h"
#include "game/actors/Character.h"
#include "game/actors/Player0.h"
#include "game/gameplay/GameController.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

constexpr int kOffersTakenPerRun = 3;
// Long enough for one run with every offer and its ad (a house ad plays 10 s).
constexpr int kRunFrames = 60 * 60 * 4;

class BotOffersTest : public EconomyGame {
 protected:
  void Play(const std::function<void(GameController&)>& meddle) {
    MakeHarness({}, AdFill::Always);
    session = std::make_unique<AutoplaySession>(AutoplayOptions{.runs = 1, .mode = 0, .ads = AdFill::Always, .seed = 3},
                                                AutoplaySession::Outputs{});
    session->Start();
    StartGame();
    ASSERT_TRUE(h->StepUntil(
        [&] {
          if (GameController* gc = Session::Find<GameController>(); gc && gc->player) meddle(*gc);
          return session->Finished();
        },
        kRunFrames));
    ASSERT_EQ(session->recorder().Runs().size(), 1u);
  }
  const RunRecord& Run() const { return session->recorder().Runs()[0]; }
  void TearDown() override {
    session.reset();
    EconomyGame::TearDown();
  }
  std::unique_ptr<AutoplaySession> session;
};

TEST_F(BotOffersTest, APlayerCaughtAgainAndAgainIsRevivedThreeTimesThenTheRunIsLostAsCaught) {
  // The player is caught after each second on its feet; the companions are caught too, and half
  // a second later each gets up (its body moves again), which is no revive.
  int standing = 0, frame = 0;
  std::map<Character*, int> caughtAt;
  Play([&](GameController& gc) {
    ++frame;
    Player0* p = gc.player.Get();
    standing = p->isDead ? 0 : standing + 1;
    if (standing > 60 && !p->isWin) p->Die();
    for (Character* c : FindObjectsOfType<Character>()) {
      if (c == p) continue;
      if (!caughtAt.count(c) && frame > 120) {
        c->Die();
        caughtAt[c] = frame;
      } else if (caughtAt.count(c) && frame == caughtAt[c] + 30) {
        c->isMove = true;
      }
    }
  });
  EXPECT_GE(caughtAt.size(), 4u);
  EXPECT_EQ(Run().catches.size(), caughtAt.size() + kOffersTakenPerRun + 1) << "each catch counts once";
  EXPECT_EQ(Run().outcome, RunOutcome::Caught) << OutcomeName(Run().outcome);
  EXPECT_EQ(Run().reviveOffers, kOffersTakenPerRun + 1);
  EXPECT_EQ(Run().revives, kOffersTakenPerRun);
  EXPECT_EQ(Run().timeOutOffers, 0);
}

TEST_F(BotOffersTest, ACountDownRunOutAgainAndAgainGetsThreeExtraTimesThenTheRunIsLostToTheClock) {
  // The count-down runs out after each second of play.
  int playing = 0;
  Play([&](GameController& gc) {
    playing = gc.timerTotal > 0.0f && !gc.player->isDead ? playing + 1 : 0;
    if (playing > 60) gc.timerTotal = 0.01f;
  });
  EXPECT_EQ(Run().outcome, RunOutcome::TimedOut) << OutcomeName(Run().outcome);
  EXPECT_EQ(Run().timeOutOffers, kOffersTakenPerRun + 1);
  EXPECT_EQ(Run().extraTimes, kOffersTakenPerRun);
  EXPECT_EQ(Run().reviveOffers, 0);
  EXPECT_EQ(Run().revives, 0);
}

}  // namespace
