/*
 * Drives the goal objects by hand, the start point with its key slots or captain gauge and the
 * mission points, and checks the HUD count and the win that follow. Each key or captain handed to
 * the start point raises the count; the last one shows the win effect and flags the player at
 * once, and the win itself is logged about 1.2 s later. That last part needs a finished root
 * start-up and a started run, which the fixture sets up before a test begins. Missions are checked
 * alone, as they open, are given up and complete.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/actors/Player0.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/core/ModesData.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/TemplateNames.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A running level as far as its goals see it: a root whose game state has a run started, the
// HUD, a game controller with a player, and the goal objects from their templates. The
// controller and the player sit on inactive objects: the goals only read them.
class GoalsTest : public ::testing::TestWithParam<float> {
 protected:
  // The parameter is in frames per second and becomes the step length. The game state is connected
  // before the UI and the HUD exist before the controller that points to it; the single step at
  // the end finishes the root's start-up.
  GoalsTest() : h({.fixedDelta = 1.0f / GetParam()}) {
    for (int i = 0; i < 4; ++i) SceneManager::Register(i, "scene" + std::to_string(i), [] {});
    modes.LoadAsset();
    auto* go = GameObject::Create("Root");
    auto* root = go->AddComponent<Root>();
    root->_dataManager = go->AddComponent<DataManager>();
    root->_gameManager = go->AddComponent<GameManager>();
    GameManager::Connect(*root);  // as the scene assembly does
    root->_gameManager->modeData = &modes;
    root->_uIManager = go->AddComponent<UIManager>();
    UIManager::Connect(*root);  // as the scene assembly does
    Templates::ClearRegistrations();
    GameTemplates::RegisterGoals();
    Canvas* screen = Canvas::Create({.name = "CanvasScreenSpace"});
    hud = GameplayParts::BuildHud(screen->rectTransform());
    auto* gcObject = GameObject::Create("GameController");
    // Deactivated before the component is added: on an active object the controller would wake and
    // start a level of its own. Because it sleeps, it is entered in the session by hand.
    gcObject->SetActive(false);
    gc = gcObject->AddComponent<GameController>();
    Session::Put<LevelScope>(gc);  // the running level, though it never wakes
    Session::Put(gc);
    gc->gamePlayMenu = hud;
    auto* playerObject = GameObject::Create("Player");
    playerObject->SetActive(false);
    gc->player = playerObject->AddComponent<Player0>();
    h.Step();
    // Set only after the step, once start-up is over.
    Root::GameManager()->_gameStarted = true;  // a run is on
  }
  // The statics are cleared in the body, while the harness and the objects it runs are still
  // alive.
  ~GoalsTest() override {
    Templates::ClearRegistrations();
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  StartLevelPoint* MakeStartPoint() { return Instantiate(TemplateNames::kStartPoint)->GetComponent<StartLevelPoint>(); }
  // idIcon names the slot the key will fill. No level places keys here, so the test chooses the
  // id.
  KeyLevel* Key(int id) {
    KeyLevel* key = Instantiate(TemplateNames::kKeyLevel)->GetComponent<KeyLevel>();
    key->idIcon = id;
    return key;
  }
  std::string Count() const { return hud->completeCount->_displayText->text(); }
  // Searches the whole log, so it stays true after the first win; the checks that nothing was won
  // must come before it.
  bool Won() { return h.log().Contains("Win Game"); }

  TestHarness h;
  ModesData modes;
  GamePlayMenu* hud = nullptr;
  GameController* gc = nullptr;
};

TEST_P(GoalsTest, FiveBirdsShowFiveOfSixAndTheSixthWinsAfterItsDelay) {
  StartLevelPoint* point = MakeStartPoint();
  h.Step();
  point->SetModePointWoggle(false, 0);
  point->DeCollectAll();
  // The total is given by hand, since no level start has told the HUD how many to expect.
  hud->UpdateComplete(6);
  ASSERT_EQ(point->_levelKeyId.size(), 6u);
  // Out of order and without 3, so the slot checks below show that a key fills the slot of its id
  // and not the next free one.
  for (int id : {4, 0, 2, 5, 1}) point->CollectLevelKey(Key(id));
  EXPECT_EQ(Count(), "5/6");
  EXPECT_FALSE(point->vfxWinStartPoint->activeSelf());
  EXPECT_FALSE(point->_levelKeyId[3]->activeSelf());
  EXPECT_TRUE(point->_levelKeyId[4]->activeSelf());
  // Far longer than the win's delay, so a win started by mistake at five would show.
  h.StepSeconds(3.0f);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(gc->player->isWin);

  point->CollectLevelKey(Key(3));
  EXPECT_EQ(Count(), "6/6");
  EXPECT_TRUE(point->vfxWinStartPoint->activeSelf());
  EXPECT_TRUE(gc->player->isWin);  // the count-down stops at once
  // 1.1 s and then 1.3 s in all enclose the delay.
  h.StepSeconds(1.1f);
  EXPECT_FALSE(Won());
  h.StepSeconds(0.2f);
  EXPECT_TRUE(Won());
}

TEST_P(GoalsTest, CaptainsGrowTheGaugeAndTheSixthWins) {
  StartLevelPoint* point = MakeStartPoint();
  h.Step();
  point->SetModePointWoggle(true, 6);
  hud->UpdateComplete(6);
  EXPECT_FALSE(point->target->activeSelf());
  EXPECT_FALSE(point->listPartPar[0]->activeSelf());
  EXPECT_TRUE(point->targetGatheringPointWoggle->activeSelf());
  EXPECT_EQ(point->fillWoggleSpriteRender->sortingOrder, -2);
  // Height after the nth captain: 0.5 + 1.3 * n / 7, so 0.686 for the first and 1.614 for the
  // sixth. Even the sixth stays short of the full 1.8. The values are rounded to three decimals,
  // hence the tolerance.
  const float heights[] = {0.686f, 0.871f, 1.057f, 1.243f, 1.429f, 1.614f};
  for (float height : heights) {
    EXPECT_FALSE(Won());
    // No captain object is needed: the count and the gauge move without one.
    point->CollectCaptainWoggle(nullptr);
    EXPECT_NEAR(point->fillWoggleSpriteRender->size.y, height, 5e-4f);
    EXPECT_FLOAT_EQ(point->fillWoggleSpriteRender->size.x, 1.1f);
  }
  // The gauge counts down the captains still to come, from 6 to 0, while the HUD counts up.
  EXPECT_EQ(point->_woggleCount, 0);
  EXPECT_EQ(Count(), "6/6");
  EXPECT_TRUE(point->vfxWinStartPoint->activeSelf());
  h.StepSeconds(1.3f);
  EXPECT_TRUE(Won());
}

// Five captains brought home show five of six and win nothing, however long the player waits;
// the sixth wins after the win's delay.
TEST_P(GoalsTest, FiveCaptainsShowFiveOfSixAndOnlyTheSixthWins) {
  StartLevelPoint* point = MakeStartPoint();
  h.Step();
  point->SetModePointWoggle(true, 6);
  hud->UpdateComplete(6);
  for (int i = 0; i < 5; ++i) point->CollectCaptainWoggle(nullptr);
  EXPECT_EQ(Count(), "5/6");
  EXPECT_FALSE(point->vfxWinStartPoint->activeSelf());
  EXPECT_FALSE(gc->player->isWin);
  h.StepSeconds(3.0f);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(gc->player->isWin) << "the count-down runs on";

  point->CollectCaptainWoggle(nullptr);
  EXPECT_EQ(Count(), "6/6");
  EXPECT_TRUE(point->vfxWinStartPoint->activeSelf());
  EXPECT_TRUE(gc->player->isWin);
  h.StepSeconds(1.1f);
  EXPECT_FALSE(Won());
  h.StepSeconds(0.2f);
  EXPECT_TRUE(Won());
}

TEST_P(GoalsTest, AGaugeCountBelowZeroShowsTheFullGauge) {
  StartLevelPoint* point = MakeStartPoint();
  // Starts below zero and goes lower with the captain collected next; the gauge must end at its
  // upper limit of 1.8, not grow past it.
  point->SetModePointWoggle(true, -2);
  point->CollectCaptainWoggle(nullptr);
  EXPECT_FLOAT_EQ(point->fillWoggleSpriteRender->size.y, 1.8f);
}

// Emptying the slots before the point's own first frame builds the slot map first.
TEST_P(GoalsTest, EmptyingBeforeSetUpFindsEverySlot) {
  StartLevelPoint* point = MakeStartPoint();
  // Every slot is switched on first, so that finding them off proves DeCollectAll reached each
  // one. No frame has been stepped, so the point has not set itself up yet.
  for (Transform* slot : point->listPartPar[0]->transform().children()) slot->gameObject()->SetActive(true);
  point->DeCollectAll();
  EXPECT_TRUE(point->_init);
  EXPECT_EQ(point->gameObject()->tag, "StartPoint");
  ASSERT_EQ(point->_levelKeyId.size(), 6u);
  for (auto& [id, slot] : point->_levelKeyId) EXPECT_FALSE(slot->activeSelf()) << id;
}

TEST_P(GoalsTest, ASlotWithoutAnIdIsReportedAndTheOthersStillWork) {
  StartLevelPoint* point = MakeStartPoint();
  // A slot's id comes from its sprite's name, and this one has no number. It has to be renamed
  // before the step, because that is when the slot map is built.
  point->listPartPar[0]->transform().GetChild(2)->gameObject()->GetComponent<SpriteRenderer>()->sprite.name = "nest_x";
  h.Step();
  EXPECT_EQ(point->_levelKeyId.size(), 5u);
  // One bad slot gives one error; the map simply holds five entries in place of six.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  point->CollectLevelKey(Key(0));
  EXPECT_TRUE(point->_levelKeyId[0]->activeSelf());
}

TEST_P(GoalsTest, WithoutAFinishedStartUpTheGoalCompletesButDoesNotWin) {
  StartLevelPoint* point = MakeStartPoint();
  h.Step();
  point->DeCollectAll();
  // Taken back after the fixture's step had set it. All six keys still complete the goal, but
  // neither the player's flag nor the delayed win follows.
  Root::initDone = false;
  for (int id = 0; id < 6; ++id) point->CollectLevelKey(Key(id));
  EXPECT_TRUE(point->vfxWinStartPoint->activeSelf());
  h.StepSeconds(2.0f);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(gc->player->isWin);
}

TEST_P(GoalsTest, AMissionACompanionFinishedIsNeverOfferedAgain) {
  MissionInLevel* m = Instantiate(TemplateNames::kMissionPoint)->GetComponent<MissionInLevel>();
  h.Step();
  ASSERT_TRUE(m->isOpen());
  // The marker belongs to the mission goal: hidden until the level shows it.
  ASSERT_FALSE(m->waypoint->activeSelf());
  // Shown by hand, so that the check after OpenMissionAi sees it being hidden and not merely still
  // hidden.
  m->waypoint->SetActive(true);
  m->OpenMissionAi();
  EXPECT_TRUE(m->waiting);
  EXPECT_FALSE(m->isOpen());
  EXPECT_FALSE(m->waypoint->activeSelf());
  m->CompleteMissionByAi();
  EXPECT_TRUE(m->completed);
  EXPECT_FALSE(m->myBox->enabled());
  h.Step();
  // The search includes inactive objects, so null means the animation is gone and not just
  // switched off.
  EXPECT_EQ(m->gameObject()->GetComponentInChildren<TweenAnimation>(true), nullptr);
  // A late give-up (the companion was caught as it finished) leaves it done.
  m->NotComplete();
  EXPECT_FALSE(m->isOpen());
  EXPECT_FALSE(m->waypoint->activeSelf());
  EXPECT_TRUE(m->gameObject()->activeSelf());  // kept in view unless set to hide
}

TEST_P(GoalsTest, AMissionGivenUpIsOpenAgainAndOneSetToHideGoesWhenDone) {
  MissionInLevel* m = Instantiate(TemplateNames::kMissionPoint)->GetComponent<MissionInLevel>();
  // Decides what completion does to the object: with hide set it is deactivated, without it the
  // finished mission stays in view.
  m->hide = true;
  h.Step();
  m->OpenMission();
  EXPECT_TRUE(m->waiting);
  EXPECT_FALSE(m->waypoint->activeSelf());
  // Giving up opens the mission again and also shows its marker, which this test never switched on
  // itself.
  m->NotComplete();
  EXPECT_TRUE(m->isOpen());
  EXPECT_TRUE(m->waypoint->activeSelf());
  m->OpenMissionAi();
  m->Complete();
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

// gtest takes only letters, digits and underscores in these names, so 30.0f becomes "30fps"
// without a decimal point.
INSTANTIATE_TEST_SUITE_P(FrameRates, GoalsTest, ::testing::Values(30.0f, 60.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
