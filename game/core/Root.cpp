/*
 * Runs start-up and passes level and menu requests on as events of the one root held by the
 * session. The static calls look that root up each time and raise nothing when there is none.
 * Awake claims the session before Start initialises, and Start ends with the same reset that a
 * closed transition screen triggers.
 */
#include "game/core/Root.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/services/Session.h"

using hush::Log;

void Root::Awake() {
  if (!Session::Claim(this)) {
    // A reloaded scene brought its own copy: the first root wins.
    hush::Destroy(gameObject());
    // Returning here keeps the rejected copy from being marked to survive scene loads.
    return;
  }
  hush::DontDestroyOnLoad(gameObject());
}

void Root::Start() {
  // A copy that lost the claim must not initialise the managers a second time.
  if (Instance() != this) return;
  if (_dataManager) _dataManager->Init();
  // Order matters: listeners of starting may rely on initialised data, listeners of started on the
  // game state, and the reset comes once both are ready.
  starting();
  started();
  initDone = true;
  Reset();
}

void Root::OnDestroy() { Session::Release(this); }

void Root::ResetStatics() { initDone = false; }

Root* Root::Instance() { return Session::Find<Root>(); }

::GameManager* Root::GameManager() {
  Root* root = Instance();
  return root ? root->_gameManager : nullptr;
}
::UIManager* Root::UIManager() {
  Root* root = Instance();
  return root ? root->_uIManager : nullptr;
}
::DataManager* Root::DataManager() {
  Root* root = Instance();
  return root ? root->_dataManager : nullptr;
}

DataValue* Root::CurrencyCoin() {
  auto* d = DataManager();
  return d ? &d->coinData : nullptr;
}

DataValue* Root::CurrencyCrystal() {
  auto* d = DataManager();
  return d ? &d->crystalData : nullptr;
}

void Root::LoadScene(int index, std::function<void()> onClose) {
  // Without a root, onClose is dropped and never runs.
  if (Root* root = Instance()) root->sceneWanted(index, std::move(onClose));
}

void Root::StartLevel() {
  if (Root* root = Instance()) root->levelStarted();
}

void Root::LevelWon(int levelGain) {
  Log::Info("Level Win" + std::to_string(levelGain));
  if (Root* root = Instance()) root->levelWon();
}

void Root::LevelLost(int levelGain) {
  Log::Info("Level Lose" + std::to_string(levelGain));
  if (Root* root = Instance()) root->levelLost();
}

// Only logs; unlike a win or a loss, it raises no event.
void Root::LevelReset(int levelGain) { Log::Info("Level Reset" + std::to_string(levelGain)); }

void Root::LevelWonClosed() {
  Log::Info("LevelUp");
  if (Root* root = Instance()) root->levelWonClosed();
}

void Root::LevelLoseClosed() {
  Log::Info("Level Restry");
  if (Root* root = Instance()) root->levelLoseClosed();
}

void Root::TransitionScreenClosed() {
  if (Root* root = Instance()) root->Reset();
  // The root is looked up again because listeners of the reset have run in between.
  if (Root* root = Instance()) root->menuWanted();
}

void Root::Reset() { sessionReset(); }
