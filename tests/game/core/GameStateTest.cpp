/*
 * Runs GameManager on a hand-built Root and checks what starting, winning, losing, replaying and
 * quitting a mode leave behind. SetUp clears the static state, registers scenes, loads the mode
 * and skin data, builds the root and steps one frame so that start-up is done before a test body
 * begins. The tests then call the manager through gm() and read the outcome from
 * GameController::targetMode, the active scene, Settings and the log. Scene changes need frames to
 * pass, so they are read through LoadedScene().
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/GameController.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A root object as the start scene assembles it, without the scene's other content.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Root::ResetStatics();
    // The value is static and outlives a test, so it is put back to -1, which the test for modes
    // without levels expects to find untouched.
    GameController::targetMode = -1;
    // The tests end up in scenes 0 to 3, so those indices must be registered; the empty loaders
    // bring in no level content.
    for (int i = 0; i < 4; ++i) SceneManager::Register(i, "scene" + std::to_string(i), [] {});
    modes.LoadAsset();
    skins.LoadAsset();
    root = MakeRoot();
    h.Step();
  }
  void TearDown() override {
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  Root* MakeRoot() {
    auto* go = GameObject::Create("Root");
    auto* r = go->AddComponent<Root>();
    r->_dataManager = go->AddComponent<DataManager>();
    r->_gameManager = go->AddComponent<GameManager>();
    GameManager::Connect(*r);  // as the scene assembly does
    r->_gameManager->modeData = &modes;
    r->_gameManager->skinData = &skins;
    r->_uIManager = go->AddComponent<UIManager>();
    UIManager::Connect(*r);  // as the scene assembly does
    r->_uIManager->_tutoWindow = GameObject::Create("Menu", &go->transform())->AddComponent<UIMain>();
    return r;
  }
  GameManager& gm() { return *Root::GameManager(); }
  // Steps twelve frames before reading the index so that a requested load can finish; calling it
  // therefore also moves the game on.
  int LoadedScene() {
    h.Step(12);
    return SceneManager::ActiveSceneIndex();
  }

  TestHarness h;
  ModesData modes;
  ListSkin skins;
  Root* root = nullptr;
};

TEST_F(GameStateTest, StartUpRunsInOrderAndASecondRootDestroysItself) {
  EXPECT_TRUE(Root::initDone);
  EXPECT_TRUE(Root::UIManager()->IsMenuOpen());
  EXPECT_TRUE(h.log().Contains("GameManager : Rest"));
  EXPECT_TRUE(root->gameObject()->dontDestroyOnLoad);
  // The Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<GameObject> copy = MakeRoot()->gameObject();
  h.Step(2);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Session::Find<Root>(), root);
  EXPECT_TRUE(Root::initDone);
}

TEST_F(GameStateTest, FirstStartEverPlaysTheTutorialThenTheMode) {
  gm().StartGame(ModeGameType::RoomEscape);
  EXPECT_EQ(GameController::targetMode, 3);
  EXPECT_EQ(Settings::GetInt("IsTuto"), 1);
  EXPECT_FALSE(Root::UIManager()->IsMenuOpen()) << "starting a level closes the menu";
  EXPECT_EQ(LoadedScene(), 3);
  // A start during a run is ignored, so the first run has to end before the second mode can begin.
  gm().GameLose();
  gm().StartGame(ModeGameType::BloodHunt);
  EXPECT_EQ(GameController::targetMode, 1);
  EXPECT_EQ(LoadedScene(), 2);
}

TEST_F(GameStateTest, ModesWithoutLevelsGoToTheStartSceneKeepingTargetMode) {
  Settings::SetInt("IsTuto", 1);
  gm().StartGame(ModeGameType::MazeRunner);
  EXPECT_EQ(GameController::targetMode, -1);
  EXPECT_EQ(LoadedScene(), 0);
}

TEST_F(GameStateTest, SecondStartIsIgnoredAndARunEndsOnce) {
  Settings::SetInt("IsTuto", 1);
  gm().StartGame(ModeGameType::BabyBirdRescue);
  gm().StartGame(ModeGameType::BloodHunt);
  EXPECT_EQ(gm()._modeGame, ModeGameType::BabyBirdRescue);
  EXPECT_EQ(GameController::targetMode, 0);
  gm().GainCurrencyCoin(10);
  gm().GainCurrencyCrystal(2);
  // Both currencies count towards the level's gain: 10 coins and 2 crystals make 12, the number in
  // the win line of the log.
  EXPECT_EQ(gm()._levelGain, 12);
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 10);
  EXPECT_EQ(Settings::GetInt("Data_score_value"), 2);
  gm().GameWin();
  gm().GameLose();
  EXPECT_EQ(modes.ListInfoMap[0].coutWin, 1);
  EXPECT_EQ(modes.ListInfoMap[0].coutLose, 0);
  EXPECT_EQ(Settings::GetInt("ModeBabyBirdRescue_win"), 1);
  EXPECT_TRUE(h.log().Contains("Level Win12"));
  EXPECT_FALSE(h.log().Contains("lose Game"));
}

TEST_F(GameStateTest, ResetGameReplaysAndQuitReturnsHome) {
  Settings::SetInt("IsTuto", 1);
  gm().StartGame(ModeGameType::BloodHunt);
  gm().GameLose();
  gm().ResetGame();
  EXPECT_TRUE(gm().gameStart());
  EXPECT_EQ(LoadedScene(), 2);
  EXPECT_EQ(GameController::targetMode, 1);
  // Closed beforehand, so that an open menu below can only come from quitting.
  Root::UIManager()->_tutoWindow->Close();
  gm().QuitGame();
  EXPECT_FALSE(gm().gameStart());
  EXPECT_EQ(LoadedScene(), 1);
  EXPECT_TRUE(Root::UIManager()->IsMenuOpen()) << "the menu opens once the menu scene is active";
  EXPECT_GE(h.log().Lines().size(), 1u);
}

}  // namespace
