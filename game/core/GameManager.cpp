#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "game/core/DataManager.h"
#include "game/core/Root.h"
#include "game/core/LevelContext.h"
#include "game/services/AudioManager.h"
#include "game/services/Session.h"

using hush::Log;

namespace {
// Reads 0 until the first StartGame, which stores 1.
constexpr const char* kTutorialKey = "IsTuto";
constexpr int kStartScene = 0;
constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;
constexpr int kTutorialScene = 3;
}  // namespace

int GameManager::SceneForMode(ModeGameType type) {
  switch (type) {
    case ModeGameType::BabyBirdRescue:
    case ModeGameType::MissionImpossible:
    case ModeGameType::BloodHunt:
    case ModeGameType::RoomEscape: return kGameplayScene;
    default: return kStartScene;  // modes without a level set-up
  }
}

int GameManager::TargetModeFor(ModeGameType type) {
  switch (type) {
    case ModeGameType::BabyBirdRescue: return 0;
    case ModeGameType::MissionImpossible: return 2;
    case ModeGameType::BloodHunt: return 1;
    case ModeGameType::RoomEscape: return 3;
    default: return -1;
  }
}

void GameManager::Connect(Root& root) {
  Root* r = &root;
  root.starting.Subscribe([r] {
    if (GameManager* game = r->_gameManager) game->Init();
  });
  root.sessionReset.Subscribe([r] {
    if (GameManager* game = r->_gameManager) game->Reset();
  });
}

void GameManager::Init() {
  if (skinData) skinData->Reload();
  if (modeData) modeData->Reload();
}

void GameManager::Reset() {
  Log::Info("GameManager : Rest");
  _levelGain = 0;
  _gameStarted = false;
  if (AudioManager* audio = Session::Find<AudioManager>()) audio->PlayBackGroundMenu();
}

void GameManager::StartGame(ModeGameType modeGameType) {
  if (_gameStarted) return;
  _modeGame = modeGameType;
  _gameStarted = true;
  int target = TargetModeFor(modeGameType);
  if (target >= 0) targetMode = target;
  int scene = SceneForMode(modeGameType);
  if (AudioManager* audio = Session::Find<AudioManager>()) audio->PlayBackGroundGamePlay();
  if (hush::Settings::GetInt(kTutorialKey, 0) == 0) {
    hush::Settings::SetInt(kTutorialKey, 1);
    scene = kTutorialScene;
  }
  Root::LoadScene(scene, nullptr);
  Root::StartLevel();
}

bool GameManager::InTutorial() { return hush::SceneManager::ActiveSceneIndex() == kTutorialScene; }

void GameManager::GameWin() {
  if (!_gameStarted) return;
  // The tutorial is a lesson, not a game of the mode: its card counts none of it.
  if (modeData && !InTutorial()) modeData->Win(_modeGame);
  _gameStarted = false;
  if (LevelContext* level = LevelContext::Running()) level->runWon();
  Log::Info("Win Game");
  Root::LevelWon(_levelGain);
  AudioManager::Play("Victory");
}

void GameManager::GameLose() {
  if (!_gameStarted) return;
  if (modeData && !InTutorial()) modeData->Lose(_modeGame);
  _gameStarted = false;
  Log::Info("lose Game");
  Root::LevelLost(_levelGain);
  AudioManager::Play("Lose");
}

void GameManager::ResetGame() {
  _gameStarted = true;
  Log::Info("Reset Game");
  // A replay is of the level being played: a tutorial replayed from its pause or lose panel is
  // the tutorial again, not the mode's real level.
  int scene = InTutorial() ? kTutorialScene : kGameplayScene;
  Root::LoadScene(scene, nullptr);
  Root::LevelReset(_levelGain);
}

void GameManager::QuitGame() {
  if (!_gameStarted) return;
  _gameStarted = false;
  Log::Info("Quit Game");
  Root::LoadScene(kMenuScene, [] { Root::TransitionScreenClosed(); });
}

void GameManager::PlayerRevived() {
  _gameStarted = true;
  if (LevelContext* level = LevelContext::Running()) level->playerRevived();
  Root::StartLevel();
}

void GameManager::AddMoreTime() {
  _gameStarted = true;
  if (LevelContext* level = LevelContext::Running()) level->timeAdded();
}

void GameManager::GainCurrencyCoin(int score) {
  // Coins and crystals share this one sum: 10 coins and 2 crystals make 12. It is only reported
  // with the result, while the balance itself is stored at once by AddValue, so quitting the run
  // doesn't take it back.
  _levelGain += score;
  if (auto* data = Root::DataManager()) data->coinData.AddValue(score);
}

void GameManager::GainCurrencyCrystal(int score) {
  _levelGain += score;
  if (auto* data = Root::DataManager()) data->crystalData.AddValue(score);
}

void GameManager::GainSkin(const std::string& skinName) {
  // The skin catalogue unlocks by id and has no lookup by name, so a named reward skin is
  // accepted and nothing more happens; daily rewards that give skins carry the id instead.
  if (skinName.empty()) return;
}
