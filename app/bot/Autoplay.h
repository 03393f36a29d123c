#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/bot/BotPlayer.h"
#include "app/bot/RunRecorder.h"

/// A session of the automatic player: it plays its runs from the first frame on, and at the end
/// prints one line per mode, writes the report and the catch map when asked for, and says how
/// fast it played.
class AutoplaySession {
 public:
  /// Where the session's results go.
  struct Outputs {
    /// The JSON report (empty: none).
    std::string reportPath;
    /// The catch map PNG (empty: none).
    std::string heatmapPath;
  };

  AutoplaySession(const AutoplayOptions& options, Outputs outputs);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  /// Starts playing on the current engine (at the start of every frame from now on).
  void Start();
  /// Whether every run is played (or play cannot go on).
  bool Finished() const { return player_ && player_->Finished(); }
  /// Stops playing, prints the summary, writes the outputs; returns 0, or 1 when play stopped
  /// early or an output could not be written.
  int Finish();

  /// The runs and the ledger so far.
  const RunRecorder& recorder() const { return recorder_; }
  /// Game seconds played, and wall-clock seconds since Start.
  double GameSeconds() const { return recorder_.SessionSeconds(); }
  double WallSeconds() const;

 private:
  AutoplayOptions options_;
  Outputs outputs_;
  RunRecorder recorder_;
  std::unique_ptr<BotPlayer> player_;
  int systemId_ = 0;
  std::chrono::steady_clock::time_point startedAt_{};
};
