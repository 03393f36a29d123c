#include "game/core/Root.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

using hush::Log;

void Root::Awake() {
  if (!_instance) {
    _instance = this;
  } else if (_instance != this) {
    // A reloaded scene brought its own copy: the first root wins.
    hush::Destroy(gameObject());
    return;
  }
  hush::DontDestroyOnLoad(gameObject());
}

void Root::Start() {
  if (_instance != this) return;
  if (_dataManager) _dataManager->Init();
  if (_gameManager) _gameManager->Init();
  started();
  initDone = true;
  Reset();
}

void Root::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void Root::ResetStatics() {
  _instance = nullptr;
  initDone = false;
}

::GameManager* Root::GameManager() { return _instance ? _instance->_gameManager : nullptr; }
::UIManager* Root::UIManager() { return _instance ? _instance->_uIManager : nullptr; }
::DataManager* Root::DataManager() { return _instance ? _instance->_dataManager : nullptr; }

DataValue* Root::CurrencyCoin() {
  auto* d = DataManager();
  return d ? &d->coinData : nullptr;
}

DataValue* Root::CurrencyCrystal() {
  auto* d = DataManager();
  return d ? &d->crystalData : nullptr;
}

void Root::LoadScene(int index, std::function<void()> onClose) {
  if (_instance) _instance->sceneWanted(index, std::move(onClose));
}

void Root::StartLevel() {
  if (_instance) _instance->levelStarted();
}

void Root::LevelWon(int levelGain) {
  Log::Info("Level Win" + std::to_string(levelGain));
  if (_instance) _instance->levelWon();
}

void Root::LevelLost(int levelGain) {
  Log::Info("Level Lose" + std::to_string(levelGain));
  if (_instance) _instance->levelLost();
}

void Root::LevelReset(int levelGain) { Log::Info("Level Reset" + std::to_string(levelGain)); }

void Root::LevelWonClosed() {
  Log::Info("LevelUp");
  if (_instance) _instance->levelWonClosed();
}

void Root::LevelLoseClosed() {
  Log::Info("Level Restry");
  if (_instance) _instance->levelLoseClosed();
}

void Root::TransitionScreenClosed() {
  if (_instance) _instance->Reset();
  if (_instance) _instance->menuWanted();
}

void Root::Reset() {
  if (_gameManager) _gameManager->Reset();
}
