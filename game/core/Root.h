#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameManager;
class UIManager;
class DataManager;
class DataValue;

/// The application root: survives every scene, owns the three managers, initialises them in
/// a fixed order before its first frame and gives static access to them through the session
/// (Session::Find<Root>). A copy arriving with a reloaded scene destroys itself. The game state
/// and the screens stand above it: what they must do, the root raises as events, and the scene
/// assembly connects them to the game manager and the UI manager.
class Root : public hush::Component {
 public:
  /// True once start-up has finished; never reset.
  static inline bool initDone = false;

  ::GameManager* _gameManager = nullptr;
  ::UIManager* _uIManager = nullptr;
  ::DataManager* _dataManager = nullptr;

  /// Start-up has initialised the data: the game state reads its catalogues
  /// (GameManager::Connect subscribes it), before started.
  hush::Event<> starting;
  /// Start-up has initialised the data and the game: the screens initialise next.
  hush::Event<> started;
  /// The session goes back to its menu state: at start-up and when the transition screen
  /// closes (GameManager::Reset).
  hush::Event<> sessionReset;
  /// A scene is to be loaded behind the loading screen; the callback runs once it has closed.
  hush::Event<int, std::function<void()>> sceneWanted;
  /// A level started (or went on after a revive).
  hush::Event<> levelStarted;
  /// The level is won: the win screen.
  hush::Event<> levelWon;
  /// The level is lost: the lose screen.
  hush::Event<> levelLost;
  /// The win screen closed.
  hush::Event<> levelWonClosed;
  /// The lose screen closed.
  hush::Event<> levelLoseClosed;
  /// Back at the menu after the transition screen.
  hush::Event<> menuWanted;

  static ::GameManager* GameManager();
  static ::UIManager* UIManager();
  static ::DataManager* DataManager();
  /// The coin value (the data manager's coinData); null without a root.
  static DataValue* CurrencyCoin();
  /// The crystal value (the data manager's crystalData); null without a root.
  static DataValue* CurrencyCrystal();

  /// Raises sceneWanted on the root (nothing without one).
  static void LoadScene(int index, std::function<void()> onClose);
  static void StartLevel();
  static void LevelWon(int levelGain);
  static void LevelLost(int levelGain);
  static void LevelReset(int levelGain);
  static void LevelWonClosed();
  static void LevelLoseClosed();
  static void TransitionScreenClosed();
  static void EndWindowStartClose() {}
  static void ChangeLevel() {}
  /// Raises sessionReset.
  void Reset();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Forgets the start-up flag (tests start a fresh process state; the root itself goes with its
  /// engine).
  static void ResetStatics();

 private:
  static Root* Instance();
};
