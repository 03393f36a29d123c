/*
 * Boils the bot's finished runs down to figures per mode and puts them out as text or JSON.
 * Summarise does the counting; ToJson calls it itself and adds the ledger and the full list of
 * runs, while SummaryLine formats a single summary. Write is separate and saves whatever JSON it
 * is given.
 */
#include "app/bot/AutoplayReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/Log.h"

namespace AutoplayReport {

// Collects counts and run lengths in two maps with the same keys, then works out median and
// slowest once all runs are in. The ordered map gives the result its ascending mode order, and a
// mode without a counted run has no entry.
std::vector<ModeSummary> Summarise(const std::vector<RunRecord>& runs) {
  std::map<int, ModeSummary> byMode;
  std::map<int, std::vector<double>> seconds;
  for (const RunRecord& r : runs) {
    // Runs skipped here still appear in the run list of ToJson, so the modes' run counts can add
    // up to less than that list's length.
    if (r.tutorial || r.outcome == RunOutcome::Unfinished) continue;
    ModeSummary& s = byMode[r.mode];
    s.mode = r.mode;
    s.modeName = r.modeName;
    ++s.runs;
    // Each comparison adds 1 or 0, so a run raises at most one of these four outcome counters.
    s.wins += r.outcome == RunOutcome::Win;
    s.caught += r.outcome == RunOutcome::Caught;
    s.timedOut += r.outcome == RunOutcome::TimedOut;
    s.abandoned += r.outcome == RunOutcome::Abandoned;
    s.revives += r.revives;
    s.extraTimes += r.extraTimes;
    s.hung += r.hung;
    s.coinsEarned += r.coinsEarned;
    s.crystalsEarned += r.crystalsEarned;
    // Filled in the same pass as byMode, so every mode summarised below has at least one time; the
    // median and v.back() rely on that.
    seconds[r.mode].push_back(r.seconds);
  }
  std::vector<ModeSummary> out;
  for (auto& [mode, s] : byMode) {
    std::vector<double>& v = seconds[mode];
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    // Needs the sorted order. Times of 30, 40 and 50 give the middle one, 40; with 80 added the
    // median is half of 40 + 50, so 45, and the slowest is 80.
    s.medianSeconds = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    s.slowestSeconds = v.back();
    out.push_back(s);
  }
  return out;
}

// snprintf cuts a line that would overrun the buffer and still terminates it, so a very long mode
// name costs the end of the line. WinRate is a fraction, hence the factor: 3 wins in 12 runs print
// as 25 %.
std::string SummaryLine(const ModeSummary& s) {
  char line[512];
  std::snprintf(line, sizeof line,
                "autoplay mode %d (%s): %d runs, %d wins (%.0f %%), %d lost caught, %d lost time-out, %d abandoned, "
                "%d revives, %d extra times, median %.1f s, slowest %.1f s, %d coins, %d crystals earned",
                s.mode, s.modeName.c_str(), s.runs, s.wins, 100.0 * s.WinRate(), s.caught, s.timedOut, s.abandoned,
                s.revives, s.extraTimes, s.medianSeconds, s.slowestSeconds, s.coinsEarned, s.crystalsEarned);
  return line;
}

nlohmann::json ToJson(const std::vector<RunRecord>& runs, const Ledger& ledger, double gameSeconds, double wallSeconds) {
  nlohmann::json report;
  // Created as an array so that a session without counted runs gives [] and not null; the lists of
  // runs and catches do the same.
  nlohmann::json modes = nlohmann::json::array();
  for (const ModeSummary& s : Summarise(runs)) {
    // The braces become a JSON object only because each entry is a pair starting with a string; an
    // entry of another shape would turn the whole into an array.
    modes.push_back({{"mode", s.mode},
                     {"name", s.modeName},
                     {"runs", s.runs},
                     {"wins", s.wins},
                     {"winRate", s.WinRate()},
                     {"lostCaught", s.caught},
                     {"lostTimeOut", s.timedOut},
                     {"abandoned", s.abandoned},
                     {"revives", s.revives},
                     {"extraTimes", s.extraTimes},
                     {"hung", s.hung},
                     {"medianSeconds", s.medianSeconds},
                     {"slowestSeconds", s.slowestSeconds},
                     {"coinsEarned", s.coinsEarned},
                     {"crystalsEarned", s.crystalsEarned}});
  }
  report["modes"] = modes;
  // Expected and end totals stand side by side so that a reader can compare them; a difference is
  // not reported here.
  report["ledger"] = {{"startCoins", ledger.startCoins},       {"startCrystals", ledger.startCrystals},
                      {"coinsEarned", ledger.coinsEarned},     {"crystalsEarned", ledger.crystalsEarned},
                      {"coinsSpent", ledger.coinsSpent},       {"crystalsSpent", ledger.crystalsSpent},
                      {"expectedCoins", ledger.ExpectedCoins()}, {"expectedCrystals", ledger.ExpectedCrystals()},
                      {"endCoins", ledger.endCoins},           {"endCrystals", ledger.endCrystals}};
  nlohmann::json list = nlohmann::json::array();
  // Goes through the runs unfiltered, tutorials and unfinished ones included, in the order given.
  for (const RunRecord& r : runs) {
    nlohmann::json catches = nlohmann::json::array();
    for (const CatchSpot& c : r.catches) catches.push_back({{"x", c.position.x}, {"y", c.position.y}, {"player", c.player}});
    list.push_back({{"index", r.index},
                    {"mode", r.mode},
                    {"modeName", r.modeName},
                    {"layout", r.layout},
                    {"tutorial", r.tutorial},
                    {"outcome", OutcomeName(r.outcome)},
                    {"seconds", r.seconds},
                    {"limitSeconds", r.LimitSeconds()},
                    {"hung", r.hung},
                    {"startTimer", r.startTimer},
                    {"reviveOffers", r.reviveOffers},
                    {"revives", r.revives},
                    {"timeOutOffers", r.timeOutOffers},
                    {"extraTimes", r.extraTimes},
                    {"coinsEarned", r.coinsEarned},
                    {"crystalsEarned", r.crystalsEarned},
                    {"catches", catches}});
  }
  report["runs"] = list;
  report["gameSeconds"] = gameSeconds;
  report["wallSeconds"] = wallSeconds;
  return report;
}

// Replaces an existing file as soon as it opens, so a failed write can leave a shortened one
// behind.
bool Write(const std::string& path, const nlohmann::json& report) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << report.dump(2) << '\n';
  // A full disk shows only when the last of the file is written out.
  if (out.is_open()) out.close();
  // The stream keeps its error state, so this one test covers a failed open, write or close.
  if (!out) {
    hush::Log::Error("Autoplay: cannot write the report " + path);
    return false;
  }
  return true;
}

}  // namespace AutoplayReport
