/*
 * Runs a computer-steered companion on a small test floor and checks its errands, its wandering
 * and its death. A test places a goal object, starts the companion's GetTarget routine on it by
 * hand and steps frames until the companion's own fields show how far it has come: _onWork spans
 * the errand, keyDrop holds what it has reached or carries, and listMission holds the mission it
 * is working on. Between errands it follows a marker to random floor points. The errand chance,
 * which depends on the mode, is checked before and after a mission.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

// Frames to walk anywhere on the test floor at a companion's speed, with room to spare.
constexpr int kWalkFrames = 600;

// Adds no tag or collider, because the errand gets its goal as an argument and not through a
// contact. The position is set first, so whatever runs when T is added already sees it.
template <class T>
T* Goal(const char* name, glm::vec3 at) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  return go->AddComponent<T>();
}

class PlayerAITest : public ::testing::Test {
 protected:
  explicit PlayerAITest(ModeId mode = ModeId::BabyBird) : world(mode) {
    start = Goal<StartLevelPoint>("Start", {-4.0f, 0.0f, 0.0f});
    world.level->startPoint = start;
    ai = world.SpawnCompanion({0.0f, 2.0f, 0.0f});
    h.Step(3);  // any first errand (there are no goals on the floor) has ended
  }
  std::string Animation() const { return std::string(ai->skeletonAnimation->animationName()); }
  // The routine runs up to its first wait inside StartRoutine, so _onWork is already true when
  // this returns.
  void Errand(Component* goal) { ai->StartRoutine(ai->GetTarget(goal)); }

  // Declared before the level, so it is built first and destroyed last.
  TestHarness h;
  ActorLevel world;
  StartLevelPoint* start = nullptr;
  PlayerAI* ai = nullptr;
};

// The errand has two legs: to the bird at x = 4, then to the start point at x = -4. keyDrop is
// filled at the end of the first and emptied at the end of the second; _onWork clears within ten
// frames of that.
TEST_F(PlayerAITest, FetchesABirdToTheStartPointAndLooksPlainAgain) {
  ASSERT_FALSE(ai->_onWork);
  auto* bird = Goal<KeyLevel>("Bird", {4.0f, 0.0f, 0.0f});
  bird->idIcon = 4;
  Errand(bird);
  EXPECT_TRUE(ai->_onWork);
  ASSERT_TRUE(h.StepUntil([&] { return ai->keyDrop.Get() == bird; }, kWalkFrames));
  EXPECT_FALSE(bird->gameObject()->activeSelf());
  h.Step(5);
  EXPECT_EQ(Animation(), "run_bird");
  ASSERT_TRUE(h.StepUntil([&] { return !ai->keyDrop; }, kWalkFrames));
  EXPECT_LT(glm::distance(ai->transform().position(), start->transform().position()), 0.5f);
  ASSERT_TRUE(h.StepUntil([&] { return !ai->_onWork; }, 10));
  h.Step(5);
  // The companion may be wandering already or still standing, so both plain animations pass.
  EXPECT_TRUE(Animation() == "run" || Animation() == "idle") << Animation();
}

TEST_F(PlayerAITest, GivesUpABirdSomeoneTookAndWandersOn) {
  auto* bird = Goal<KeyLevel>("Bird", {4.0f, 2.0f, 0.0f});
  Errand(bird);
  h.Step(10);
  bird->gameObject()->SetActive(false);  // the player got there first
  ASSERT_TRUE(h.StepUntil([&] { return !ai->_onWork; }, kWalkFrames));
  EXPECT_FALSE(ai->keyDrop);
  // Giving up starts a new wandering leg, with a fresh timer and a marker on the floor.
  EXPECT_GT(ai->_timer, 5.0f);
  EXPECT_TRUE(ActorLevel::OnFloor(ai->aiDestination->target->transform().position()));
}

TEST_F(PlayerAITest, WithNoGoalTheErrandEndsAfterAFrame) {
  Errand(nullptr);
  EXPECT_TRUE(ai->_onWork);
  h.Step();
  EXPECT_FALSE(ai->_onWork);
}

// Death must cut the carrying short: the captain is active again before another frame passes, or
// he would vanish with the body. The ten seconds then show that neither the errand nor the
// wandering moves the body again.
TEST_F(PlayerAITest, KilledWithTheCaptainItPutsHimBackAndStaysDead) {
  auto* captain = Goal<BossCaptainWoggle>("Captain", {3.0f, 2.0f, 0.0f});
  Errand(captain);
  ASSERT_TRUE(h.StepUntil([&] { return ai->keyDrop.Get() == captain; }, kWalkFrames));
  h.Step(3);
  ai->Die();
  EXPECT_TRUE(captain->gameObject()->activeSelf());
  EXPECT_TRUE(ActorLevel::OnFloor(captain->transform().position()));
  glm::vec3 fell = ai->transform().position();
  h.StepSeconds(10.0f);
  EXPECT_TRUE(ai->isDead);
  EXPECT_FALSE(ai->isMove);
  EXPECT_TRUE(ai->aiPath->isStopped);
  EXPECT_LT(glm::distance(ai->transform().position(), fell), 0.05f);
  EXPECT_EQ(Animation(), "die_grundle");
}

TEST_F(PlayerAITest, WandersToRandomPointsOfTheFloor) {
  Transform& marker = ai->aiDestination->target->transform();
  EXPECT_TRUE(ActorLevel::OnFloor(marker.position()));
  // A known point put in by hand, so a marker found elsewhere proves that the companion chose a
  // new target itself.
  const glm::vec3 first{7.5f, 7.5f, 0.0f};
  marker.SetPosition(first);
  // A leg ends within 5.5 seconds, sooner once the marker is reached.
  ASSERT_TRUE(h.StepUntil([&] { return marker.position() != first; }, 6 * 60));
  EXPECT_TRUE(ActorLevel::OnFloor(marker.position()));
  EXPECT_GT(glm::length(ai->aiPath->velocity()), 0.0f);
  EXPECT_EQ(ai->aiPath->maxSpeed, ai->moveSpeed);
  EXPECT_FALSE(ai->aiPath->slowWhenNotFacingTarget);
}

struct ChanceCase {
  ModeId mode;
  // Errand chance before the first mission attempt.
  float fresh;
};

// GetParam is static and its value is set before the fixture is built, so it can already pick the
// mode for the base constructor.
class PlayerAIChanceTest : public PlayerAITest, public ::testing::WithParamInterface<ChanceCase> {
 protected:
  PlayerAIChanceTest() : PlayerAITest(GetParam().mode) {}
};

TEST_P(PlayerAIChanceTest, ErrandChanceByModeDropsAfterAMissionAttempt) {
  EXPECT_FLOAT_EQ(ai->_randomTolockForKey, GetParam().fresh);
  auto* mission = Goal<MissionInLevel>("Mission", {2.0f, 2.0f, 0.0f});
  Errand(mission);
  ASSERT_TRUE(h.StepUntil([&] { return ai->listMission.Get() == mission; }, kWalkFrames));
  EXPECT_EQ(ai->keyDrop.Get(), mission);
  // A companion works a mission for 0.75 to 8 seconds.
  h.StepSeconds(0.7f);
  // 0.7 seconds is below the shortest work time of 0.75, so the mission is still held whatever
  // time was drawn.
  EXPECT_EQ(ai->listMission.Get(), mission);
  ASSERT_TRUE(h.StepUntil([&] { return !ai->_onWork; }, 8 * 60));
  EXPECT_FALSE(ai->listMission);
  EXPECT_FALSE(ai->keyDrop);
  EXPECT_FLOAT_EQ(ai->_randomTolockForKey, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerAIChanceTest,
                         ::testing::Values(ChanceCase{ModeId::BabyBird, 0.45f},
                                           ChanceCase{ModeId::CaptainWoggle, 0.45f},
                                           ChanceCase{ModeId::Mission, 0.26f}));

class PlayerAIMissionTest : public PlayerAITest {
 protected:
  PlayerAIMissionTest() : PlayerAITest(ModeId::Mission) {}
};

TEST_F(PlayerAIMissionTest, AMissionTakenMeanwhileIsLeftButRemembered) {
  auto* mission = Goal<MissionInLevel>("Mission", {2.0f, 2.0f, 0.0f});
  Errand(mission);
  h.Step(5);
  mission->waiting = true;  // the player opened it first
  ASSERT_TRUE(h.StepUntil([&] { return !ai->_onWork; }, kWalkFrames));
  EXPECT_EQ(ai->keyDrop.Get(), mission);
  EXPECT_FALSE(ai->listMission);
  EXPECT_FLOAT_EQ(ai->_randomTolockForKey, 0.1f);
}

}  // namespace
