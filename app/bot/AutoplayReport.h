#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/RunRecord.h"

/// The automatic player's balance report: per mode the runs, wins, losses by catch and by
/// time-out, revives, the median and slowest run in game seconds and what was earned; the
/// session's coin and crystal ledger; and every run in detail.
namespace AutoplayReport {

/// The figures of one mode.
struct ModeSummary {
  int mode = -1;
  std::string modeName;
  int runs = 0;
  int wins = 0;
  int caught = 0;
  int timedOut = 0;
  int abandoned = 0;
  int revives = 0;
  int extraTimes = 0;
  int hung = 0;
  double medianSeconds = 0.0;
  double slowestSeconds = 0.0;
  int coinsEarned = 0;
  int crystalsEarned = 0;
  /// Share of runs won, 0 to 1.
  double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
};

/// One summary per mode played, in mode order (tutorial runs are left out of the modes).
std::vector<ModeSummary> Summarise(const std::vector<RunRecord>& runs);
/// The line printed for a mode.
std::string SummaryLine(const ModeSummary& summary);
/// The whole report as JSON: modes, ledger, runs (with their catches).
nlohmann::json ToJson(const std::vector<RunRecord>& runs, const Ledger& ledger, double gameSeconds, double wallSeconds);
/// Writes the report; false, with one error line naming the file, when it cannot.
bool Write(const std::string& path, const nlohmann::json& report);

}  // namespace AutoplayReport
