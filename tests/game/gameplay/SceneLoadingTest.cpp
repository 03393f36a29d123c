/*
 * Steps two loading screens frame by frame and checks what shows and which scene is active at each
 * stage. UILoadingScene is told to load by a call, while LoadSceneBarIndex starts by itself after
 * a delay and once a connection is there. Both lead to scene 1, whose builder creates
 * "menu-thing", so finding that object proves the scene was built. Scene registrations and the
 * Reachability switches are static state, so the fixture sets them before a test and clears them
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/ads/Reachability.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/LoadSceneBarIndex.h"
#include "game/ui/UILoadingScene.h"

using namespace hush;

namespace {

class SceneLoadingTest : public ::testing::Test {
 protected:
  // The harness member is built before SetUp and destroyed after TearDown, so the engine exists
  // during both. Clearing the offline switch does not force a connection: a test that must be
  // online also calls SetForcedOnline, which TearDown undoes.
  void SetUp() override {
    SceneManager::Register(0, "Start", [] {});
    SceneManager::Register(1, "Menu", [] { GameObject::Create("menu-thing"); });
    Reachability::SetOffline(false);
  }
  void TearDown() override {
    SceneManager::ClearRegistrations();
    Reachability::SetOffline(false);
    Reachability::SetForcedOnline(false);
  }
  TestHarness h;
};

TEST_F(SceneLoadingTest, LoadingScreenStaysUpAboutOnePointThreeTwoSeconds) {
  auto* canvas = Canvas::Create({.name = "UI"});
  // The loader sits on this canvas, so the canvas has to outlive the scene change for the loader
  // to finish its work.
  DontDestroyOnLoad(canvas->gameObject());
  auto* screen = RectTransform::Create("Loading", &canvas->transform());
  auto* group = screen->gameObject()->AddComponent<CanvasGroup>();
  auto* bar = RectTransform::Create("Bar", screen)->gameObject()->AddComponent<UiImage>();
  bar->type = ImageType::Filled;
  // Starts hidden, so the check right after LoadScene proves that the call itself shows the
  // screen, before a frame has run.
  screen->gameObject()->SetActive(false);
  auto* loader = canvas->gameObject()->AddComponent<UILoadingScene>();
  loader->_canvasGroup = group;
  loader->progressValue = bar;

  bool closed = false;
  bool sceneActiveAtClose = false;
  loader->LoadScene(1, [&] {
    closed = true;
    sceneActiveAtClose = SceneManager::ActiveSceneIndex() == 1;
  });
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  int frames = 0;
  float fillAtHalfSecond = -1.0f;
  // The cap of 600 frames is 10 s, so a screen that never closes ends the loop and fails the upper
  // bound below instead of hanging.
  while (screen->gameObject()->activeSelf() && frames < 600) {
    h.Step();
    ++frames;
    // Frame 38 is half a second after frame 8. If the loop ends sooner, the value stays -1 and
    // fails the 0.3 check.
    if (frames == 8 + 30) fillAtHalfSecond = bar->fillAmount();
  }
  float seconds = frames / 60.0f;
  // One frame of slack: at 60 frames a second the two bounds accept 79 to 87 frames.
  EXPECT_GE(seconds, 1.32f - 1.0f / 60.0f);
  EXPECT_LE(seconds, 1.45f);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(sceneActiveAtClose) << "the completion runs with the new scene active";
  EXPECT_GT(fillAtHalfSecond, 0.3f);
  EXPECT_LT(fillAtHalfSecond, 0.7f) << "the bar fills over a whole second";
  EXPECT_NE(h.engine().Find("menu-thing"), nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(SceneLoadingTest, LoadingScreenFinishesWhileTimeScaleIsZero) {
  auto* host = GameObject::Create("host");
  DontDestroyOnLoad(host);
  auto* loader = host->AddComponent<UILoadingScene>();
  // With scaled time stopped, the load can only finish if the loader does not wait on it. The
  // loader also has no canvas group, bar or completion here.
  Time::timeScale = 0.0f;
  loader->LoadScene(1, nullptr);
  EXPECT_TRUE(h.StepUntil([&] { return !loader->IsLoading(); }, 200));
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

TEST_F(SceneLoadingTest, StartUpLoaderWaitsForAConnectionThenLoads) {
  auto* screen = GameObject::Create("LoaderScreen");
  screen->AddComponent<CanvasGroup>();
  auto* notice = GameObject::Create("NoConnection", &screen->transform());
  notice->SetActive(false);
  auto* loader = screen->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = 1;
  loader->timeToStar = 0.1f;  // raised to 0.3
  loader->loadOnstar = true;
  loader->root = screen;
  loader->noConnection = notice;
  Reachability::SetOffline(true);
  // 0.25 s lies past the 0.1 s asked for but short of 0.3 s; the next step brings the total to
  // about 0.35 s.
  h.StepSeconds(0.25f);
  EXPECT_FALSE(notice->activeSelf()) << "the delay never drops below 0.3 s";
  h.StepSeconds(0.1f);
  EXPECT_TRUE(notice->activeSelf());
  h.StepSeconds(5.0f);
  EXPECT_TRUE(notice->activeSelf()) << "offline: the notice stays";
  EXPECT_FALSE(SceneManager::IsLoading());
  // The connection comes back (forced, so the test does not depend on this machine's network).
  Reachability::SetOffline(false);
  Reachability::SetForcedOnline(true);
  h.Step();
  EXPECT_FALSE(notice->activeSelf());
  // A Ref tests false once its object is destroyed, so the last check never reads a dead pointer.
  Ref<GameObject> screenRef = screen;
  h.StepSeconds(2.0f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_FALSE(screenRef) << "the loader's screen goes once it has faded";
}

// A second scene change asked for while the first still fades (a double tap) replaces it: one
// completion, one load, and no routine left running once the screen is down.
TEST_F(SceneLoadingTest, ASecondSceneChangeStopsTheFirstLoadingRoutine) {
  auto* host = GameObject::Create("host");
  DontDestroyOnLoad(host);
  auto* loader = host->AddComponent<UILoadingScene>();
  int completions = 0;
  loader->LoadScene(1, [&] { ++completions; });
  // Three frames leave the first change under way when the second arrives.
  h.Step(3);
  loader->LoadScene(1, [&] { ++completions; });
  ASSERT_TRUE(h.StepUntil([&] { return !loader->IsLoading(); }, 300));
  // A first routine left running would have another second here to raise the count to 2.
  h.Step(60);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

// The start-up loader as a scene without the offline notice builds it: it still loads.
TEST_F(SceneLoadingTest, AStartUpLoaderWithoutAConnectionNoticeStillLoads) {
  Reachability::SetForcedOnline(true);
  auto* screen = GameObject::Create("LoaderScreen");
  auto* loader = screen->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = 1;
  loader->timeToStar = 0.3f;
  loader->loadOnstar = true;
  loader->root = screen;
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == 1; }, 300));
}

// The start-up screen must outlive the start scene it replaces, to fade out over the menu.
TEST_F(SceneLoadingTest, TheStartUpScreenSurvivesTheLoadItStartsAndFadesOverTheMenu) {
  Reachability::SetForcedOnline(true);
  auto* screen = GameObject::Create("LoaderScreen");
  auto* group = screen->AddComponent<CanvasGroup>();
  auto* loader = screen->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = 1;
  loader->timeToStar = 0.3f;
  loader->loadOnstar = true;
  loader->root = screen;
  Ref<GameObject> screenRef = screen;
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == 1; }, 300));
  EXPECT_TRUE(screenRef) << "in the frame the menu is active, the screen still exists";
  EXPECT_NE(h.engine().Find("menu-thing"), nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  // The bar finishes filling, then the screen fades over the menu and goes.
  ASSERT_TRUE(h.StepUntil([&] { return !screenRef || group->alpha < 1.0f; }, 180));
  // The wait above also ends if the screen vanishes, so this tells a fade that has begun from a
  // screen removed without one.
  ASSERT_TRUE(screenRef);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_TRUE(h.StepUntil([&] { return !screenRef; }, 30));
}

}  // namespace
