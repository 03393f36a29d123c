#pragma once
#include <string>
#include <vector>

#include "app/bot/RunRecord.h"

class Character;

/// Keeps the record of every run the automatic player plays, for the report: when each run
/// starts and ends and how (from the game's own log lines "Win Game" and "lose Game"), the
/// offers shown, the revives and extra times paid (a caught player walking again, the
/// count-down rising), what the win paid, and where characters were caught (watched on the
/// level's characters, for the heat map). It only watches; the player's play never reads it.
class RunRecorder {
 public:
  RunRecorder();
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  /// A run starts with a tap on a mode card.
  void BeginRun(int mode, const std::string& modeName);
  /// The run's level showed, with its count-down value.
  void LevelShown(const std::string& layout, double startTimer, bool tutorial);
  /// One frame passed (real seconds); watches the level's characters.
  void Frame(float seconds);
  /// An offer showed: revive (true) or extra time (false).
  void OfferShown(bool revive);
  /// A reward was paid as the screen showed it (the win's claim).
  void Earned(int coins, int crystals);
  /// The run ends on the menu (a run with no result by then was given up).
  void EndRun();
  /// The run was given up from the settings panel.
  void Abandoned();
  /// The run went past its longest time.
  void Hung();

  /// Whether a run is going on, and whether its result is known yet.
  bool InRun() const { return inRun_; }
  bool HasResult() const;
  /// The run going on (or the last one).
  const RunRecord* Current() const { return runs_.empty() ? nullptr : &runs_.back(); }
  RunRecord* Current() { return runs_.empty() ? nullptr : &runs_.back(); }
  /// Every run so far.
  const std::vector<RunRecord>& Runs() const { return runs_; }
  /// Coins and crystals through the session.
  Ledger& ledger() { return ledger_; }
  const Ledger& ledger() const { return ledger_; }
  /// Error lines the game wrote during the session.
  int ErrorLines() const { return errorLines_; }
  /// Game seconds played (level and menu alike).
  double SessionSeconds() const { return sessionSeconds_; }

 private:
  void OnLogLine(int level, const std::string& text);
  bool inRun_ = false;
  bool inLevel_ = false;
  bool lastOfferRevive_ = true;
  std::vector<RunRecord> runs_;
  Ledger ledger_;
  int errorLines_ = 0;
  double sessionSeconds_ = 0.0;
  int sinkId_ = 0;
  // Characters seen lying caught, so each catch counts once.
  std::vector<const Character*> caught_;
  // The count-down last frame, to see extra time arrive.
  float lastTimer_ = -1.0f;
};
