#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ads/Reachability.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolFx.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Root::ResetStatics();
    Reachability::SetOffline(false);
    Reachability::SetForcedOnline(true);  // CI machines have no network
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::kStart);
  }
  void TearDown() override {
    Reachability::SetForcedOnline(false);
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  TestHarness h;
};

TEST_F(StartUpTest, StartSceneInitialisesTheRootAndLoadsTheMenu) {
  h.Step(2);
  ASSERT_NE(Root::_instance, nullptr);
  EXPECT_TRUE(Root::initDone);
  EXPECT_NE(AudioManager::instance.Get(), nullptr);
  EXPECT_NE(AdsController::Instance, nullptr);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
  EXPECT_NE(Root::_instance, nullptr) << "the root survives the load";
  EXPECT_NE(AudioManager::instance.Get(), nullptr) << "so does the audio manager";
  EXPECT_NE(AdsController::Instance, nullptr) << "and the ads controller";
  h.StepSeconds(1.5f);  // the bar fills for a whole second, then the screen fades
  EXPECT_EQ(h.engine().Find("StartupCanvas"), nullptr) << "the start-up screen is gone once faded";
  EXPECT_TRUE(std::filesystem::exists(h.settingsDir() / "settings.json"));
  for (const char* key : {"Data_coin_value", "Data_crystal_value", "Data_score_value"}) {
    EXPECT_TRUE(Settings::HasKey(key)) << key;
  }
}

TEST_F(StartUpTest, OfflineStartKeepsTheNoticeUntilTheConnectionReturns) {
  Reachability::SetForcedOnline(false);
  Reachability::SetOffline(true);
  h.StepSeconds(4.0f);
  GameObject* notice = h.engine().Find("NoConnection");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kStart);
  Reachability::SetOffline(false);
  Reachability::SetForcedOnline(true);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
}

TEST_F(StartUpTest, StartingAModeReachesTheGameplaySceneWithItsEffectsPool) {
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
  Settings::SetInt("IsTuto", 1);
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay; }, 300));
  h.Step();
  ASSERT_NE(PoolFx::instacne, nullptr);
  EXPECT_NE(GameController::gameController, nullptr);
  EXPECT_EQ(PoolFx::instacne->gameObject()->transform().childCount(), 7);
  // A second start scene (as when a mode without levels reloads it) keeps the first root.
  Root* first = Root::_instance;
  Root::GameManager()->GameWin();
  Root::GameManager()->StartGame(ModeGameType::MazeRunner);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kStart; }, 300));
  h.Step(3);
  EXPECT_EQ(Root::_instance, first);
  EXPECT_EQ(h.engine().FindObjectsOfType<Root>().size(), 1u);
}

}  // namespace
