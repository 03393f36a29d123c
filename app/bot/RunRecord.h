#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

/// Where a character was caught, in the layout's own units (its bottom-left corner at 0, 0).
struct CatchSpot {
  glm::vec2 position{0.0f};
  /// The player, or a companion.
  bool player = false;
};

/// How a run ended.
enum class RunOutcome {
  /// Still running (the report was written mid-run).
  Unfinished,
  Win,
  /// Lost: caught and not revived.
  Caught,
  /// Lost: the count-down ran out and no extra time was taken.
  TimedOut,
  /// Given up from the settings panel (the level offered no way on, or the run hung).
  Abandoned,
};

/// The count-down the HUD's timer shows, in count-down seconds, or -1 when the text is no timer.
/// The timer writes minutes and seconds ("0:55" is 55 count-down seconds, about a minute of play).
double CountDownFromTimerText(const std::string& text);

/// The name of an outcome in the report ("win", "caught", "timeout", "abandoned", "unfinished").
const char* OutcomeName(RunOutcome outcome);

/// One run the automatic player played, from the tap on its mode card to its result.
struct RunRecord {
  /// 0 for the first run.
  int index = 0;
  /// The mode's card on the menu (0 = the first) and its title.
  int mode = -1;
  std::string modeName;
  /// The layout played ("birds_cottage"), or empty for a run that never reached a level.
  std::string layout;
  /// Whether the run was the tutorial (the very first start on a device).
  bool tutorial = false;
  RunOutcome outcome = RunOutcome::Unfinished;
  /// Revive and extra-time offers taken.
  int revives = 0;
  int extraTimes = 0;
  /// Offers shown (taken or not).
  int reviveOffers = 0;
  int timeOutOffers = 0;
  /// Game seconds from the level's start to its result.
  double seconds = 0.0;
  /// The count-down the level started with (count-down seconds), or -1 when unread.
  double startTimer = -1.0;
  /// Whether the run went past the longest a level can last.
  bool hung = false;
  /// What the run paid, as the win panel showed it.
  int coinsEarned = 0;
  int crystalsEarned = 0;
  /// Characters caught during the run.
  std::vector<CatchSpot> catches;

  /// The longest the run may last: its count-down at nine tenths of real time, every offer's
  /// own time and its ad, the extra time bought, the win's short wait and a margin for loading (the
  /// tutorial, without a count-down: three minutes).
  double LimitSeconds() const;
};

/// Coins and crystals through the session: what the counters showed at the start and the end,
/// and what was earned and spent on the way (as the panels and cards showed it).
struct Ledger {
  int startCoins = -1;
  int startCrystals = -1;
  int coinsEarned = 0;
  int crystalsEarned = 0;
  int coinsSpent = 0;
  int crystalsSpent = 0;
  int endCoins = -1;
  int endCrystals = -1;

  /// What the counters should show now.
  int ExpectedCoins() const { return startCoins + coinsEarned - coinsSpent; }
  int ExpectedCrystals() const { return startCrystals + crystalsEarned - crystalsSpent; }
};
