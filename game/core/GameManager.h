#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/ListSkin.h"
#include "game/core/ModeGameType.h"
#include "game/core/ModesData.h"

class Root;

/// The game state: whether a run is in progress, its mode and its gains; starts, ends,
/// replays and abandons runs, and records results on the mode catalogue.
class GameManager : public hush::Component {
 public:
  /// The skin catalogue (loaded from assets/data/skins.json by the scene assembly).
  ListSkin* skinData = nullptr;
  /// The mode catalogue (loaded from assets/data/modes.json by the scene assembly).
  ModesData* modeData = nullptr;

  /// Index into the level's parameter table that StartGame chose; -1 before any level mode.
  /// Survives scene loads, so a replay keeps the entry.
  static inline int targetMode = -1;

  bool _gameStarted = false;
  int _levelGain = 0;
  ModeGameType _modeGame = ModeGameType::BabyBirdRescue;

  /// Whether a run is in progress.
  bool gameStart() const { return _gameStarted; }
  /// Whether the level in play is the tutorial.
  static bool InTutorial();

  /// Subscribes the root's game manager (whichever it holds then) to the root's start-up and
  /// session resets: Init on starting, Reset on sessionReset.
  static void Connect(Root& root);
  /// Reloads the skin catalogue, then the mode catalogue.
  void Init();
  /// Back to the menu state: log line, gain 0, not started, menu music.
  void Reset();
  /// Starts a run of a mode (ignored while one is started).
  void StartGame(ModeGameType modeGameType);
  void GameWin();
  void GameLose();
  /// Replays the current mode.
  void ResetGame();
  /// Back to the menu.
  void QuitGame();
  void PlayerRevived();
  void AddMoreTime();
  void GainCurrencyCoin(int score);
  void GainCurrencyCrystal(int score);
  /// A named reward skin from the daily reward; only an empty name is ignored (see the note
  /// in the source).
  void GainSkin(const std::string& skinName);

  /// Build index StartGame chooses for a mode (before the first-play rule).
  static int SceneForMode(ModeGameType type);
  /// Parameter entry StartGame chooses for a mode; -1 keeps the previous one.
  static int TargetModeFor(ModeGameType type);
};
