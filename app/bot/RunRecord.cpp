#include "app/bot/RunRecord.h"

#include <cstdlib>

namespace {
// The count-down runs at nine tenths of real time.
constexpr double kCountDownRate = 0.9;
// Offer lengths: the revive offer counts 5 to 0 at 1.2 s a step, then the revived player is
// spared for 3 s while the count-down waits; the extra-time offer waits 8.5 s; extra time adds
// 15 count-down seconds.
constexpr double kReviveOfferSeconds = 7.2 + 3.0;
constexpr double kTimeOutOfferSeconds = 8.5;
constexpr double kExtraCountDown = 15.0;
// An offer's count-down holds while its ad plays: the local network's rewarded ad, its loading
// and a person's taps round it, whether the ad pays or fails.
constexpr double kOfferAdSeconds = 12.0;
// The win's wait before its panel, loading and a person's slowest taps.
constexpr double kMarginSeconds = 15.0;
// A count-down never read (the level's heads-up layer did not show) counts as a minute.
constexpr double kUnreadCountDown = 60.0;
// The tutorial has no count-down: a first-time player finishes it in under two minutes, and a
// catch there costs no time but its own.
constexpr double kTutorialSeconds = 180.0;
}  // namespace

double CountDownFromTimerText(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return -1.0;
  return std::atof(text.substr(0, colon).c_str()) * 60.0 + std::atof(text.substr(colon + 1).c_str());
}

const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Win: return "win";
    case RunOutcome::Caught: return "caught";
    case RunOutcome::TimedOut: return "timeout";
    case RunOutcome::Abandoned: return "abandoned";
    case RunOutcome::Unfinished: break;
  }
  return "unfinished";
}

double RunRecord::LimitSeconds() const {
  if (tutorial) return kTutorialSeconds;
  double countDown = startTimer > 0.0 ? startTimer : kUnreadCountDown;
  return (countDown + extraTimes * kExtraCountDown) / kCountDownRate + reviveOffers * kReviveOfferSeconds +
         timeOutOffers * kTimeOutOfferSeconds + (reviveOffers + timeOutOffers) * kOfferAdSeconds + kMarginSeconds;
}
