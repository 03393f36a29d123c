#pragma once
#include <cstdint>
#include <string>

#include "app/bot/BotEyes.h"
#include "app/bot/BotHands.h"
#include "app/bot/LevelPlay.h"
#include "app/bot/PanelPlay.h"
#include "app/bot/TaskSolver.h"
#include "engine/ads/AdNetworkOptions.h"

class RunRecorder;

/// What the automatic player is asked to do.
struct AutoplayOptions {
  /// Runs to play.
  int runs = 1;
  /// The menu card to play (0 = the first); -1 plays the open modes in turn.
  int mode = -1;
  /// Whether ads fill: offers paid by ads are taken, tried or declined accordingly.
  hush::AdFill ads = hush::AdFill::Always;
  /// Seeds the player's own choices (where to look round, which way to side-step).
  uint64_t seed = 1;
};

/// The automatic player: plays runs through the inputs a person has, seeing only what the
/// screen shows. On the menu it picks the next mode (buying a locked mode once it has the
/// diamonds, as a player saving up would) and taps its card; in a level it plays (LevelPlay),
/// works task panels (TaskSolver) and answers offers (PanelPlay); after a run it is back on the
/// menu. It runs at the start of every frame, before the UI takes the frame's input.
class BotPlayer {
 public:
  BotPlayer(const AutoplayOptions& options, RunRecorder& recorder);

  /// One frame: look, decide, move the thumbs.
  void Frame();
  /// Whether every run is played and the menu shows again (or nothing more can be played).
  bool Finished() const { return finished_; }
  /// Why play stopped early, or empty.
  const std::string& StopReason() const { return stopReason_; }
  /// What it is doing, for the window title and the log.
  std::string Doing() const;

 private:
  void PlayMenu(const Sight& sight, double now);
  void PlayLevel(const Sight& sight, double now);
  void Stop(const std::string& reason);
  int ChooseCard(const MenuSight& menu);

  AutoplayOptions options_;
  RunRecorder& recorder_;
  BotEyes eyes_;
  BotHands hands_;
  LevelPlay level_;
  TaskSolver tasks_;
  PanelPlay panels_;
  bool finished_ = false;
  std::string stopReason_;
  int runsStarted_ = 0;
  int cycle_ = 0;
  // Real seconds of the session, and when the menu was first seen in its current showing.
  double now_ = 0.0;
  double menuSince_ = -1.0;
  double tappedCardAt_ = -1.0;
  int lastScene_ = -1;
  // Level clock (game seconds of the level on screen), and the run's leave-the-level wish.
  double levelNow_ = 0.0;
  double caughtSince_ = -1.0;
  bool leaving_ = false;
  double leaveAskedAt_ = -1.0;
  double resultSince_ = -1.0;
  bool levelSeen_ = false;
  double sinceDecision_ = 1.0;
  double decisionSeconds_ = 0.0;
  bool trace_ = false;
  int64_t traceFrames_ = 0;
};
