/*
 * Boots the game from its start scene, frame by frame, and checks where it ends up: in the menu,
 * held on the offline notice, in the gameplay scene, or on a screen saying it cannot start. The
 * fixture's tests run on the game's own data, while the broken-data tests build a harness
 * themselves and put a bad file in an extra search folder first. Root's statics, the scene
 * registrations, the forced connection and the search folders are set through static calls, so
 * they are prepared before the start scene loads and undone at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ads/Reachability.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolFx.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// The harness is a member, so it is built before SetUp asks for the start scene and still stands
// while TearDown clears the statics. Each test gets a new one.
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
  ASSERT_NE(Session::Find<Root>(), nullptr);
  EXPECT_TRUE(Root::initDone);
  EXPECT_NE(Session::Find<AudioManager>(), nullptr);
  EXPECT_NE(Session::Find<AdsController>(), nullptr);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
  EXPECT_NE(Session::Find<Root>(), nullptr) << "the root survives the load";
  EXPECT_NE(Session::Find<AudioManager>(), nullptr) << "so does the audio manager";
  EXPECT_NE(Session::Find<AdsController>(), nullptr) << "and the ads controller";
  h.StepSeconds(1.5f);  // the bar fills for a whole second, then the screen fades
  EXPECT_EQ(h.engine().Find("StartupCanvas"), nullptr) << "the start-up screen is gone once faded";
  // Nothing in the test saves, so the settings file and the three keys below must come from the
  // start itself.
  EXPECT_TRUE(std::filesystem::exists(h.settingsDir() / "settings.json"));
  for (const char* key : {"Data_coin_value", "Data_crystal_value", "Data_score_value"}) {
    EXPECT_TRUE(Settings::HasKey(key)) << key;
  }
}

TEST_F(StartUpTest, OfflineStartKeepsTheNoticeUntilTheConnectionReturns) {
  // No frame has run since SetUp asked for the start scene, so the game is offline from its first
  // frame.
  Reachability::SetForcedOnline(false);
  Reachability::SetOffline(true);
  h.StepSeconds(4.0f);
  GameObject* notice = h.engine().Find("NoConnection");
  ASSERT_NE(notice, nullptr);
  // Still the start scene after four seconds: the notice holds the menu back and does not merely
  // cover it.
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kStart);
  Reachability::SetOffline(false);
  Reachability::SetForcedOnline(true);
  // The scene is not loaded again here; the waiting start has to notice the connection by itself,
  // within 300 frames.
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
}

TEST_F(StartUpTest, StartingAModeReachesTheGameplaySceneWithItsEffectsPool) {
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 300));
  Settings::SetInt("IsTuto", 1);
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay; }, 300));
  h.Step();
  ASSERT_NE(Session::Find<PoolFx>(), nullptr);
  EXPECT_NE(Session::Find<GameController>(), nullptr);
  EXPECT_EQ(Session::Find<PoolFx>()->gameObject()->transform().childCount(), 7);
  // A second start scene (as when a mode without levels reloads it) keeps the first root.
  Root* first = Session::Find<Root>();
  Root::GameManager()->GameWin();
  Root::GameManager()->StartGame(ModeGameType::MazeRunner);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kStart; }, 300));
  h.Step(3);
  EXPECT_EQ(Session::Find<Root>(), first);
  // The pointer check shows that the first root is the one found; the count shows that no second
  // one stays beside it.
  EXPECT_EQ(h.engine().FindObjectsOfType<Root>().size(), 1u);
}

// A catalogue the game cannot run without stops the start on a screen that says so, with the
// one line naming the file and the field, instead of an empty menu.
// The English texts are every language's fallback: without them the screen says so in
// built-in English.
TEST(StartUpWithBrokenDataTest, EmptyModeCatalogueShowsWhyTheGameCannotStart) {
  // The first text is valid JSON with no modes in it, the other two cannot be parsed.
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {{"data/modes.json", R"({"modes": []})"}, {"data/modes.json", "{ torn"}, {"data/texts/en.json", "{ torn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.text);
    TestHarness h;
    Texts::Reset();
    const auto assets = h.settingsDir() / "assets";
    // A file stream makes no folders: data/texts/en.json needs assets/data/texts to exist, or
    // nothing would be written.
    std::filesystem::create_directories((assets / c.file).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // start scene reads it.
    std::ofstream(assets / c.file) << c.text;
    Assets::AddSearchFolder(assets);
    Root::ResetStatics();
    Reachability::SetForcedOnline(true);
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::kStart);
    h.Step(150);  // a good start reaches the menu in about 90 frames
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kStart) << "the menu is never reached";
    // Exactly one: a bad catalogue must not set off further errors after its own line.
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
    // Only the file name is looked for, such as "en.json: ", while the screen below must show the
    // whole path.
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, std::filesystem::path(c.file).filename().string() + ": "));
    GameObject* screen = h.engine().Find("CannotStart");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeInHierarchy());
    std::string shown;
    // All the texts are joined, so the checks hold whichever of them carries the message; the line
    // break keeps a match from spanning two.
    for (Text* t : screen->GetComponentsInChildren<Text>()) shown += t->text() + "\n";
    EXPECT_NE(shown.find("cannot start"), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.file), std::string::npos) << shown;
    Reachability::SetForcedOnline(false);
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
    // Done while this pass's harness still lives, since the folder lies in its settings directory;
    // the next case adds its own.
    Assets::ClearSearchFolders();
    Texts::Reset();
  }
}

// A broken catalogue of another language logs its line and the game plays on in English.
TEST(StartUpWithBrokenDataTest, ABrokenLanguagePlaysInEnglish) {
  TestHarness h;
  Texts::Reset();
  const auto assets = h.settingsDir() / "assets";
  std::filesystem::create_directories(assets / "data" / "texts");
  // Sound JSON of the wrong shape: "menu" is a number where a group of texts belongs, so the error
  // names the field texts.menu.
  std::ofstream(assets / "data" / "texts" / "es.json") << R"({"language": "es", "name": "Español", "texts": {"menu": 3}})";
  Assets::AddSearchFolder(assets);
  Root::ResetStatics();
  Reachability::SetForcedOnline(true);
  // Chosen before the scene loads, so that the start itself meets the broken Spanish file.
  Texts::SetOverride("es");
  GameScenes::RegisterAll();
  SceneManager::LoadScene(GameScenes::kStart);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 600));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "data/texts/es.json: field texts.menu"));
  // With "menu" a number, Spanish has no menu.play to give, and the English word stands in.
  EXPECT_EQ(Texts::Get("menu.play"), "PLAY");
  Reachability::SetForcedOnline(false);
  SceneManager::ClearRegistrations();
  Root::ResetStatics();
  Assets::ClearSearchFolders();
  Texts::Reset();
}

}  // namespace
