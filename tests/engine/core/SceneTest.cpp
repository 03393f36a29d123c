/*
 * Checks scene loading by build index and the building of objects from named templates. Both rely
 * on static registries of builder functions, so the fixture registers two small scenes before each
 * test and clears them afterwards. An asynchronous load advances as the harness steps frames and
 * reports through the operation object it returned, which the tests poll for progress and
 * completion.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::ClearRegistrations();
    SceneManager::Register(0, "Start", [] { GameObject::Create("start-thing"); });
    SceneManager::Register(1, "Menu", [] { GameObject::Create("menu-thing"); });
  }
  void TearDown() override { SceneManager::ClearRegistrations(); }
  TestHarness h;
};

TEST_F(SceneTest, AsyncLoadReplacesSceneAndKeepsSurvivors) {
  SceneManager::LoadScene(0);
  h.Step();
  ASSERT_NE(h.engine().Find("start-thing"), nullptr);
  auto* keeper = GameObject::Create("keeper");
  // The child is not marked itself and must survive through its parent.
  GameObject::Create("child", &keeper->transform());
  DontDestroyOnLoad(keeper);
  // A handle rather than a pointer, because the load destroys this object and the test asks about
  // it afterwards.
  Ref<GameObject> startThing = h.engine().Find("start-thing");

  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(op);
  bool completed = false;
  op->completed.Subscribe([&] { completed = true; });
  float lastProgress = 0.0f;
  int frames = 0;
  // The limit of 100 frames turns a load that never completes into a failed check instead of an
  // endless loop.
  while (!op->isDone && frames < 100) {
    h.Step();
    ++frames;
    EXPECT_GE(op->progress, lastProgress);
    lastProgress = op->progress;
  }
  EXPECT_GT(frames, 2) << "loading takes several frames";
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_FALSE(startThing);
  EXPECT_NE(h.engine().Find("menu-thing"), nullptr);
  EXPECT_NE(h.engine().Find("keeper"), nullptr);
  EXPECT_NE(h.engine().Find("child"), nullptr);
}

TEST_F(SceneTest, ActivationWaitsWhileHeld) {
  auto op = SceneManager::LoadSceneAsync(1);
  // Set before the first Step, so the load cannot activate before the hold is in place. Progress
  // then rests at 0.9 until release, and one Step finishes it.
  op->allowSceneActivation = false;
  h.Step(30);
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone);
}

TEST_F(SceneTest, UnknownSceneAndTemplateGiveOneErrorLine) {
  EXPECT_EQ(SceneManager::LoadSceneAsync(9), nullptr);
  EXPECT_FALSE(SceneManager::LoadScene(9));
  EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
  // Exactly three, one for each refused call above, so a failure is neither silent nor reported
  // twice.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 3);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "build index 9"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"NoSuchTemplate\""));
}

TEST_F(SceneTest, InstantiateBuildsFreshCopiesUnderParent) {
  int built = 0;
  Templates::Register("Crate", [&built] {
    ++built;
    auto* go = GameObject::Create("Crate");
    go->transform().localPosition = {1, 2, 0};
    return go;
  });
  auto* parent = GameObject::Create("parent");
  parent->transform().localPosition = {10, 0, 0};
  // The position set by the builder is taken as local to the parent, so world x is 10 + 1 = 11.
  auto* a = Instantiate("Crate", &parent->transform());
  auto* b = Instantiate(Template{"Crate"});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(built, 2);
  EXPECT_FLOAT_EQ(a->transform().position().x, 11.0f);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  // The registered builder refers to the local variable built, so it must not stay in the static
  // registry after this test returns.
  Templates::ClearRegistrations();
}

}  // namespace
