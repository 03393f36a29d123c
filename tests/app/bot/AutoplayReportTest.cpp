/*
 * Checks the autoplay report's arithmetic on hand-made runs, without playing the game. MakeRun
 * builds the records; the first test feeds them through the per-mode summary, its text line and
 * the JSON, and the second checks how long a run may last, starting from the timer text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/bot/AutoplayReport.h"
#include "app/bot/RunRecord.h"

namespace {

RunRecord MakeRun(int mode, RunOutcome outcome, double seconds, int coins = 0, int crystals = 0) {
  RunRecord r;
  r.mode = mode;
  r.modeName = mode == 0 ? "Baby Bird Rescue" : "Secret Missions";
  r.layout = mode == 0 ? "birds_cottage" : "missions_school";
  r.outcome = outcome;
  r.seconds = seconds;
  r.coinsEarned = coins;
  r.crystalsEarned = crystals;
  return r;
}

TEST(AutoplayReportTest, SummarisesEachModeAndLeavesOutTheTutorialAndUnfinishedRuns) {
  std::vector<RunRecord> runs = {MakeRun(0, RunOutcome::Win, 40.0, 700, 3), MakeRun(0, RunOutcome::Caught, 22.0),
                                 MakeRun(1, RunOutcome::TimedOut, 70.0), MakeRun(0, RunOutcome::Win, 55.0, 500, 1),
                                 MakeRun(0, RunOutcome::Abandoned, 12.0), MakeRun(1, RunOutcome::Unfinished, 5.0)};
  // Counted by mistake, this win would show at once: mode 0 would have 5 runs, 3 wins and a median
  // of 30 instead of 31.
  RunRecord tutorial = MakeRun(0, RunOutcome::Win, 30.0);
  tutorial.tutorial = true;
  runs.push_back(tutorial);
  // Belongs to the caught run: revives add up even when the run is lost in the end.
  runs[1].revives = 2;

  auto modes = AutoplayReport::Summarise(runs);
  ASSERT_EQ(modes.size(), 2u);
  const auto& birds = modes[0];
  EXPECT_EQ(birds.mode, 0);
  EXPECT_EQ(birds.runs, 4);
  EXPECT_EQ(birds.wins, 2);
  EXPECT_EQ(birds.caught, 1);
  EXPECT_EQ(birds.abandoned, 1);
  EXPECT_EQ(birds.revives, 2);
  EXPECT_DOUBLE_EQ(birds.medianSeconds, 31.0) << "the middle two of 12, 22, 40, 55";
  EXPECT_DOUBLE_EQ(birds.slowestSeconds, 55.0);
  EXPECT_EQ(birds.coinsEarned, 1200);
  EXPECT_EQ(birds.crystalsEarned, 4);
  EXPECT_DOUBLE_EQ(birds.WinRate(), 0.5);
  const auto& missions = modes[1];
  // The unfinished run of 5 s is left out; with it the count would be 2 and the median 37.5.
  EXPECT_EQ(missions.runs, 1);
  EXPECT_EQ(missions.timedOut, 1);
  EXPECT_DOUBLE_EQ(missions.medianSeconds, 70.0);

  std::string line = AutoplayReport::SummaryLine(birds);
  EXPECT_NE(line.find("4 runs, 2 wins (50 %), 1 lost caught, 0 lost time-out"), std::string::npos) << line;

  Ledger ledger{.startCoins = 100, .startCrystals = 10, .coinsEarned = 1200, .crystalsEarned = 4, .crystalsSpent = 5};
  auto json = AutoplayReport::ToJson(runs, ledger, 300.0, 1.5);
  // Start plus earned, 100 + 1200; crystals also subtract what was spent, 10 + 4 - 5 = 9.
  EXPECT_EQ(json["ledger"]["expectedCoins"], 1300);
  EXPECT_EQ(json["ledger"]["expectedCrystals"], 9);
  // Unlike the summary, the run list keeps the tutorial and the unfinished run, seven entries in
  // the order given.
  EXPECT_EQ(json["runs"].size(), runs.size());
  EXPECT_EQ(json["runs"][2]["outcome"], "timeout");
  EXPECT_EQ(json["modes"][0]["lostCaught"], 1);
}

TEST(AutoplayReportTest, ARunMayLastItsCountDownPlusEveryOfferAndTheTimeItBought) {
  // The HUD shows a count-down of 55 as "0:55", and 75 as "1:15".
  EXPECT_DOUBLE_EQ(CountDownFromTimerText("0:55"), 55.0);
  EXPECT_DOUBLE_EQ(CountDownFromTimerText("1:15"), 75.0);
  EXPECT_DOUBLE_EQ(CountDownFromTimerText("0:00"), 0.0);
  // Text without a minutes part gives a negative value, which keeps it apart from a real "0:00".
  EXPECT_LT(CountDownFromTimerText(""), 0.0);
  EXPECT_LT(CountDownFromTimerText("5"), 0.0);
  RunRecord r;
  r.startTimer = CountDownFromTimerText("0:54");
  double plain = r.LimitSeconds();
  EXPECT_NEAR(plain, 54.0 / 0.9 + 15.0, 1e-9);
  r.reviveOffers = 2;
  r.timeOutOffers = 1;
  r.extraTimes = 1;
  // 20.4 for two revive offers, 8.5 for the time-out offer, 36 for three ads and about 16.67 for
  // the extra time, which is stretched by 0.9 like the count-down itself.
  EXPECT_NEAR(r.LimitSeconds() - plain, 2 * 10.2 + 8.5 + 3 * 12.0 + 15.0 / 0.9, 1e-9) << "every offer may hold for its ad";
  RunRecord tutorial;
  tutorial.tutorial = true;
  tutorial.startTimer = CountDownFromTimerText("0:30");
  // The timer text is ignored here; by the ordinary rule 30 would give only about 48.3.
  EXPECT_DOUBLE_EQ(tutorial.LimitSeconds(), 180.0) << "the tutorial has no count-down";
}

}  // namespace
