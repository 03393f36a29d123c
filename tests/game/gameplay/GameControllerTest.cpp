/*
 * Plays the test level through a GameController at two frame lengths and checks its count-down,
 * its start routine, its choice of level content and the way goals turn into a win. A test sets a
 * controller's fields first and activates it afterwards, because the start routine reads them;
 * most tests do this through Start, which steps until the player exists. With WithRoot the game
 * state is there, so a time-out or a last goal flags the player; without it the count stops and
 * the goal completes but no one is flagged. Root's state, the chosen mode and the template
 * registrations are static and are cleared around each test.
 */
#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/props/CameraTuto.h"
#include "tests/game/gameplay/LevelFixture.h"

using namespace hush;

namespace {

// A root with the game state (no UI: the offers it opens have nowhere to go) and a game
// controller in a scene of its own, playing the test level.
class GameControllerTest : public ::testing::TestWithParam<float> {
 protected:
  // Statics outlive a test, so they are reset here as well as in TearDown. With targetMode at -1
  // no parameter entry is chosen and the controller plays with its own fields.
  void SetUp() override {
    Root::ResetStatics();
    GameController::targetMode = -1;
    LevelFixture::RegisterTemplates();
  }
  void TearDown() override {
    Templates::ClearRegistrations();
    GameController::targetMode = -1;
    Root::ResetStatics();
  }
  // Call this before starting the controller in a test that expects a time-out or a win. The step
  // lets Root finish its start-up, which initDone reports. The ASSERT leaves only this helper when
  // it fails, not the test that called it.
  void WithRoot() {
    auto* go = GameObject::Create("Root");
    auto* r = go->AddComponent<Root>();
    r->_dataManager = go->AddComponent<DataManager>();
    r->_gameManager = go->AddComponent<GameManager>();
    GameManager::Connect(*r);  // as the scene assembly does
    h.Step();
    ASSERT_TRUE(Root::initDone);
    r->_gameManager->_gameStarted = true;  // as StartGame leaves it
  }
  // Starts the controller and steps until the level's content is in.
  GameController* Start(GameController* gc) {
    gc->gameObject()->SetActive(true);
    // The characters are spawned in the third frame after activation, so four steps leave one to
    // spare. The count-down may already have lost a few hundredths by then.
    h.Step(4);
    return gc;
  }
  Player0* PlayerOf(GameController* gc) { return gc->player.Get(); }

  // The parameter is already set when gtest constructs the fixture, so it can be read in this
  // initializer. As a member, the harness exists before SetUp and is still there during TearDown.
  TestHarness h{HarnessOptions{.fixedDelta = GetParam()}};
};

// Frames of about 0.017 s and 0.04 s: the time margins in the tests are wider than the longer one.
INSTANTIATE_TEST_SUITE_P(FrameRates, GameControllerTest, ::testing::Values(1.0f / 60.0f, 1.0f / 25.0f));

TEST_P(GameControllerTest, CountDownRunsAtNineTenthsOfRealTimeAndTimesOutOnce) {
  WithRoot();
  struct Case {
    // The count loses 0.9 per real second: 30 / 0.9 = 33.33 s and 45 / 0.9 = 50 s.
    float timer;
    float realSecondsToTimeOut;
  };
  for (Case c : {Case{30.0f, 33.33f}, Case{45.0f, 50.0f}}) {
    SCOPED_TRACE(c.timer);
    GameController* gc = LevelFixture::MakeController();
    gc->timerTotal = c.timer;
    gc->targetCountAi = 0;  // companions fetching the birds would win the level under the test
    Start(gc);
    Player0* player = PlayerOf(gc);
    ASSERT_NE(player, nullptr);
    // Stops 0.2 s short, where about 0.18 is left on the count (less what ran during Start); the
    // 0.4 s below then carries it across zero.
    h.StepSeconds(c.realSecondsToTimeOut - 0.2f);
    EXPECT_GT(gc->timerTotal, 0.0f);
    EXPECT_FALSE(player->isDead);
    h.StepSeconds(0.4f);
    EXPECT_LT(gc->timerTotal, 0.0f);
    EXPECT_TRUE(player->isDead) << "timed out: the player counts as dead";
    // How far below zero the count stops depends on the frame length, so the value is recorded
    // instead of assumed.
    float frozen = gc->timerTotal;
    h.StepSeconds(3.0f);
    EXPECT_EQ(gc->timerTotal, frozen) << "the count stops after the one time-out";
    // The 15 is added to the negative remainder, not set in its place, and the dead flag is taken
    // back.
    gc->AddTime();
    EXPECT_FLOAT_EQ(gc->timerTotal, frozen + 15.0f);
    EXPECT_FALSE(player->isDead);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(gc->timerTotal, frozen + 15.0f - 0.9f, 0.06f) << "and runs again after extra time";
    // Both cases share one harness and root, so the first controller goes, with the layout under
    // it, before the second is made.
    Destroy(gc->gameObject());
    h.Step();
  }
}

TEST_P(GameControllerTest, AZeroCountDownNeverRunsAndWithoutTheRootANegativeOneOnlyStops) {
  // The lambda is called on the spot, so the timer and the companion count are in place before
  // Start activates the controller.
  GameController* gc = Start([] {
    GameController* c = LevelFixture::MakeController();
    c->timerTotal = 0.0f;
    c->targetCountAi = 0;
    return c;
  }());
  h.StepSeconds(5.0f);
  EXPECT_EQ(gc->timerTotal, 0.0f);
  EXPECT_FALSE(PlayerOf(gc)->isDead);
  // 0.5 / 0.9 is about 0.56 s, well inside the two seconds. One frame takes at most 0.04 * 0.9 =
  // 0.036, so the count must stop above -0.1.
  gc->timerTotal = 0.5f;  // no root: running out stops the count without flagging anyone
  h.StepSeconds(2.0f);
  EXPECT_LT(gc->timerTotal, 0.0f);
  EXPECT_GT(gc->timerTotal, -0.1f);
  EXPECT_FALSE(PlayerOf(gc)->isDead);
}

// Steps frame by frame instead of using Start, since the frames between activation and spawning
// are what is looked at.
TEST_P(GameControllerTest, StartRoutineWaitsTwoFramesThenSpawnsInOrderWithTheControllersOwnFields) {
  GameController* gc = LevelFixture::MakeController();
  gc->ifTweezleBird = true;
  gc->gameObject()->SetActive(true);
  h.Step();  // Start: the layout is created and the routine waits
  ASSERT_TRUE(gc->levelController);
  LevelController* level = gc->levelController.Get();
  EXPECT_EQ(level->transform().parent(), &gc->transform()) << "placed under the controller";
  EXPECT_TRUE(level->listCharacter.empty());
  h.Step();
  EXPECT_TRUE(level->listCharacter.empty()) << "one frame waited";
  h.Step();
  ASSERT_EQ(level->listCharacter.size(), 6u) << "the player and the default five companions";
  EXPECT_EQ(level->listCharacter[0].Get(), gc->player.Get());
  EXPECT_EQ(LevelContext::Running(), &gc->context);
  EXPECT_EQ(level->listKey.size(), 6u) << "the default goal is the birds";
  EXPECT_EQ(level->listMonster.size(), 1u);
  EXPECT_EQ(gc->timerTotal, 30.0f) << "nothing counts down before the player is there";
  EXPECT_EQ(gc->gamePlayMenu->_total, 6);
}

TEST_P(GameControllerTest, ParameterEntryDecidesGoalContentAndTimerAndABrokenLayoutIsSkipped) {
  Templates::Register("T/Broken", []() -> GameObject* { return nullptr; });
  GameController* gc = LevelFixture::MakeController();
  ModeParameters mode;
  mode.id = ModeId::Mission;
  mode.targetCountAi = 2;
  mode.timerTotal = 45;
  mode.ifQuillara = true;
  // The good layout lies between two broken ones, so neither the first nor the last entry would do
  // as a blind choice.
  mode.levelsController = {{"T/Broken"}, {LevelFixture::kLevel}, {"T/Broken"}};
  gc->modeParameters = {ModeParameters{}, mode};
  // Index 1 picks the second entry; the default one in front of it shows that the index is really
  // used.
  GameController::targetMode = 1;
  Start(gc);
  EXPECT_EQ(gc->idGame, ModeId::Mission);
  EXPECT_TRUE(gc->ifMissionMode());
  EXPECT_TRUE(gc->ifQuillara);
  ASSERT_TRUE(gc->levelController) << "the entry's good layout stands in for a broken pick";
  // The player and the entry's two companions.
  EXPECT_EQ(gc->levelController->listCharacter.size(), 3u);
  EXPECT_EQ(gc->levelController->listMonster.size(), 1u);
  EXPECT_TRUE(gc->levelController->listKey.empty());
  EXPECT_FALSE(gc->levelController->startPoint->gameObject()->activeSelf()) << "no start point in the mission goal";
  EXPECT_LT(gc->timerTotal, 45.0f);
  // At most four frames of 0.036 have been counted, about 0.14 in all.
  EXPECT_GT(gc->timerTotal, 44.5f);

  // Every layout of the entry broken: the built-in one is played.
  Destroy(gc->gameObject());
  h.Step();
  // targetMode is still 1, so this controller reads the second entry too, and only
  // fallbackLevelPref can give it a layout.
  GameController* again = LevelFixture::MakeController();
  mode.levelsController = {{"T/Broken"}};
  again->modeParameters = {ModeParameters{}, mode};
  again->fallbackLevelPref = {LevelFixture::kLevel};
  Start(again);
  EXPECT_TRUE(again->levelController);
}

TEST_P(GameControllerTest, LastGoalStepWinsOnceAfterOnePointTwoSeconds) {
  WithRoot();
  GameController* gc = Start(LevelFixture::MakeController());
  // Replaces the total of the level's own goal, so that two EndTask calls finish it.
  gc->gamePlayMenu->UpdateComplete(2);
  gc->EndTask();
  EXPECT_FALSE(PlayerOf(gc)->isWin);
  gc->EndTask();
  EXPECT_TRUE(PlayerOf(gc)->isWin) << "the count-down stops at once";
  // 1.1 s and then 1.3 s in all enclose the delay of 1.2 s.
  h.StepSeconds(1.1f);
  EXPECT_FALSE(h.log().Contains("Win Game"));
  h.StepSeconds(0.2f);
  EXPECT_TRUE(h.log().Contains("Win Game"));
  Root::GameManager()->_gameStarted = true;  // even a game state that would take a second win
  gc->EndTask();                            // gets none from a count past the total
  h.StepSeconds(2.0f);
  // Counts the lines, because Contains could not tell one win from two.
  int wins = 0;
  for (const auto& line : h.log().Lines()) wins += line.text == "Win Game";
  EXPECT_EQ(wins, 1);
}

TEST_P(GameControllerTest, WithoutTheRootTheLastGoalStepMovesTheCameraButNeverWins) {
  auto* rig = GameObject::Create("Rig")->AddComponent<CameraTuto>();
  rig->mainCameraVirtual = GameObject::Create("Main")->AddComponent<VirtualCamera>();
  rig->targetCameraVirtual = GameObject::Create("Target")->AddComponent<VirtualCamera>();
  // Switched off first, so that finding it active later proves the last goal step did it.
  rig->DeactivateTargetCamera();
  GameController* gc = LevelFixture::MakeController();
  gc->context.cameras = rig;
  Start(gc);
  gc->gamePlayMenu->UpdateComplete(1);
  gc->EndTask();
  EXPECT_TRUE(rig->targetCameraVirtual->gameObject()->activeSelf());
  EXPECT_EQ(rig->targetCameraVirtual->follow(), &PlayerOf(gc)->transform());
  h.StepSeconds(2.0f);
  EXPECT_FALSE(PlayerOf(gc)->isWin);
  EXPECT_FALSE(h.log().Contains("Win Game"));
}

TEST_P(GameControllerTest, ExtraTimeAndReviveHandBackAMissionLeftOpen) {
  GameController* gc = Start(LevelFixture::MakeController());
  auto* mission = GameObject::Create("Mission")->AddComponent<MissionInLevel>();
  Player0* player = PlayerOf(gc);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "AddTime" : "RevivePlayer");
    // The state of a mission in progress: taken, and held by the player. It is set afresh for each
    // way because both clear it.
    mission->waiting = true;
    player->listMission = mission;
    if (way == 0) {
      gc->AddTime();
    } else {
      gc->RevivePlayer();
    }
    EXPECT_FALSE(mission->waiting) << "open for anyone again";
    EXPECT_FALSE(player->listMission);
  }
  mission->completed = true;  // a finished mission stays the player's until it clears it
  player->listMission = mission;
  gc->AddTime();
  EXPECT_TRUE(player->listMission);
}

}  // namespace
