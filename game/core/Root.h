#pragma once
#include <functional>

#include "engine/core/Component.h"

class GameManager;
class UIManager;
class DataManager;
class DataValue;

/// The application root: survives every scene, owns the three managers, initialises them in
/// a fixed order before its first frame and gives static access to them. A copy arriving with
/// a reloaded scene destroys itself.
class Root : public hush::Component {
 public:
  static inline Root* _instance = nullptr;
  /// True once start-up has finished; never reset.
  static inline bool initDone = false;

  ::GameManager* _gameManager = nullptr;
  ::UIManager* _uIManager = nullptr;
  ::DataManager* _dataManager = nullptr;

  static ::GameManager* GameManager();
  static ::UIManager* UIManager();
  static ::DataManager* DataManager();
  /// The coin value (the data manager's coinData); null without a root.
  static DataValue* CurrencyCoin();
  /// The crystal value (the data manager's crystalData); null without a root.
  static DataValue* CurrencyCrystal();

  static void StartLevel();
  static void LevelWon(int levelGain);
  static void LevelLost(int levelGain);
  static void LevelReset(int levelGain);
  static void LevelWonClosed();
  static void LevelLoseClosed();
  static void TransitionScreenClosed();
  static void EndWindowStartClose() {}
  static void ChangeLevel() {}
  /// GameManager.Reset.
  void Reset();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Forgets the surviving root and the start-up flag (tests start a fresh process state).
  static void ResetStatics();
};
