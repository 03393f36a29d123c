// The tutorial scene through the whole game: the first start on a device plays it, its one bird
// and its sleeping monster, the introduction over the level, and the bird carried home.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/render/TextCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/Player0.h"
#include "game/actors/TouchPad.h"
#include "game/core/GameManager.h"
#include "game/core/Texts.h"
#include "game/props/CameraTuto.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/gameplay/Room.h"
#include "game/props/StartLevelPoint.h"
#include "game/gameplay/TutorialCoach.h"
#include "game/core/Texts.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/ButtonUI.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "game/gameplay/TutorialSceneManager.h"
#include "game/ui/UILoadingScene.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/HandTuto.h"
#include "engine/ui/UiImage.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/PanelReviverUI.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelWinUI.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A rectangle on the screen in pixels, y up, as the screen layer's corners are.
struct ScreenBox {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  void Add(glm::vec2 p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
  bool Overlaps(const ScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

ScreenBox OnScreen(const RectTransform* r) {
  ScreenBox b;
  for (const glm::vec3& c : r->GetWorldCorners()) b.Add(glm::vec2(c));
  return b;
}

// The camera counts pixels down from the top, the screen layer's corners up from the bottom.
ScreenBox OnScreen(RectF seen) {
  ScreenBox b;
  for (glm::vec2 corner : {glm::vec2(seen.x, seen.y), glm::vec2(seen.xMax(), seen.y + seen.h)}) {
    glm::vec2 p = Camera::main()->WorldToScreenPoint(glm::vec3(corner, 0.0f));
    b.Add({p.x, float(Screen::height) - p.y});
  }
  return b;
}

// The two screen shapes the tutorial's pictures are checked at: 16:9 and a wide phone's.
struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreenSizes[] = {{1280, 720}, {2400, 1080}};

class TutorialTest : public EconomyGame {
 protected:
  // A device that has never played: the first mode start plays the tutorial.
  void StartTutorial(ModeGameType mode = ModeGameType::BabyBirdRescue, HarnessOptions options = {}) {
    MakeHarness(options);
    StartGame();
    Settings::SetInt("IsTuto", 0);
    Root::GameManager()->StartGame(mode);
    ASSERT_TRUE(h->StepUntil([] { return tutorial() && tutorial()->keyLevel && tutorial()->bossTweezleBird; }, 900));
  }
  static TutorialSceneManager* tutorial() {
    auto found = FindObjectsOfType<TutorialSceneManager>();
    return found.empty() ? nullptr : found.front();
  }
  static GameController* gc() { return Session::Find<GameController>(); }
  static LevelController* level() { return gc()->levelController.Get(); }
  static Player0* player() { return gc()->player.Get(); }
  static glm::vec3 RoomMiddle(const std::string& name) {
    for (const auto& room : level()->listRoomControl) {
      if (room->gameObject()->name == name) return room->transform().position();
    }
    ADD_FAILURE() << "no room " << name;
    return {};
  }
  bool LoadingScreenUp() { return ui()->_loadingSceneWindow->IsLoading(); }
};

TEST_F(TutorialTest, TheFirstStartPlaysTheTutorialWithOneBirdAndASleepingMonster) {
  StartTutorial(ModeGameType::RoomEscape);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kTutorial);
  EXPECT_EQ(Settings::GetInt("IsTuto"), 1);
  EXPECT_EQ(GameController::targetMode, 3) << "the chosen mode's entry is kept for later";
  EXPECT_EQ(level()->gameObject()->name, "Level/tutorial");
  EXPECT_EQ(level()->listCharacter.size(), 1u) << "the player alone";
  ASSERT_EQ(level()->listKey.size(), 1u);
  EXPECT_LT(glm::distance(level()->listKey[0]->transform().position(), RoomMiddle("Garden")), 0.01f);
  EXPECT_EQ(gc()->gamePlayMenu->_total, 1);
  EXPECT_EQ(level()->startPoint->_levelKeyId.size(), 1u) << "one nest to fill";
  for (const auto& mission : level()->listMissionIngame) EXPECT_FALSE(mission->gameObject()->activeInHierarchy());

  // The monster sleeps in the shed however long the player dawdles.
  BossTweezleBird* monster = tutorial()->bossTweezleBird.Get();
  glm::vec3 bed = RoomMiddle("Shed");
  h->StepSeconds(12.0f);
  EXPECT_LT(glm::distance(monster->transform().position(), bed), 0.01f);
  EXPECT_FALSE(player()->isDead);
  EXPECT_TRUE(tutorial()->sleepMark->activeInHierarchy());

  // The next start plays the mode's own level.
  Root::GameManager()->QuitGame();
  ASSERT_TRUE(h->StepUntil([&] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu && !LoadingScreenUp(); }, 900));
  Root::GameManager()->StartGame(ModeGameType::RoomEscape);
  ASSERT_TRUE(h->StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay; }, 900));
}

// A replay asked for in the tutorial (the lose panel's TRY AGAIN, the pause panel's RESTART LEVEL)
// plays the tutorial again; one asked for in a mode's level replays that level.
TEST_F(TutorialTest, AReplayedTutorialIsTheTutorialAgain) {
  StartTutorial();
  ASSERT_TRUE(h->StepUntil([&] { return !LoadingScreenUp(); }, 900));
  Panel<PanelLoseUI>()->Restart();
  ASSERT_TRUE(h->StepUntil([&] { return LoadingScreenUp(); }, 10));
  ASSERT_TRUE(h->StepUntil([&] { return !LoadingScreenUp(); }, 900));
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kTutorial);
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_EQ(level()->listKey.size(), 1u) << "the tutorial's one bird";
  EXPECT_TRUE(Root::GameManager()->gameStart());

  Root::GameManager()->QuitGame();
  ASSERT_TRUE(h->StepUntil([&] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu && !LoadingScreenUp(); }, 900));
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h->StepUntil([&] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay && !LoadingScreenUp(); }, 900));
  Panel<PanelLoseUI>()->Restart();
  ASSERT_TRUE(h->StepUntil([&] { return LoadingScreenUp(); }, 10));
  ASSERT_TRUE(h->StepUntil([&] { return !LoadingScreenUp(); }, 900));
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kGameplay);
}

// The coach's band never hides the sleeping monster, the tutorial's warning of what is to come:
// not in the first view (where the middle of the bottom is the shed's), and not once the camera
// has followed the player to the garden (where the bottom left is).
TEST_F(TutorialTest, TheCoachsBandLeavesTheSleepingMonsterInSight) {
  for (ScreenSize size : kScreenSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_NO_FATAL_FAILURE(StartTutorial(ModeGameType::BabyBirdRescue, {.screenWidth = size.width, .screenHeight = size.height}));
    ASSERT_TRUE(h->StepUntil([&] { return player() && !LoadingScreenUp(); }, 900));
    RectTransform* band = FindObjectsOfType<TutorialCoach>().front()->band;
    ASSERT_TRUE(band);
    auto covered = [&] {
      RectF body = tutorial()->bossTweezleBird->gameObject()->GetComponentInChildren<AnimatedSkeleton>()->WorldBounds();
      return OnScreen(band).Overlaps(OnScreen(body));
    };
    h->StepSeconds(1.0f);
    EXPECT_FALSE(covered()) << "in the first view";
    player()->transform().SetPosition(RoomMiddle("Garden"));
    h->StepSeconds(2.0f);
    EXPECT_FALSE(covered()) << "with the player in the garden";
    TearDown();
  }
}

// What the tutorial's pictures must leave in sight, at a wide phone's shape and a 16:9 one: the
// stick's knob, which the walk step teaches, under neither hand (the drag hint's, the one under the
// finger); the coach's line under neither hand, also with the finger just over it; and the hall's
// cupboard, hidden in, under none of the HUD's top band.
TEST_F(TutorialTest, TheHandsAndTheHudLeaveTheKnobTheLineAndTheCupboardInSight) {
  using Stage = TutorialSceneManager::Stage;
  auto child = [](RectTransform* parent, const char* name) {
    Transform* found = parent->transform().Find(name);
    if (!found) ADD_FAILURE() << "no " << name;
    return found ? found->gameObject()->GetComponent<RectTransform>() : parent;
  };
  for (ScreenSize size : kScreenSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_NO_FATAL_FAILURE(StartTutorial(ModeGameType::BabyBirdRescue, {.screenWidth = size.width, .screenHeight = size.height}));
    TutorialSceneManager* t = tutorial();
    TutorialCoach* coach = FindObjectsOfType<TutorialCoach>().front();
    HandTuto* hand = FindObjectsOfType<HandTuto>().front();
    RectTransform* knob = LevelContext::Running()->touchPad->analogCenter.Get();
    ASSERT_TRUE(h->StepUntil([&] { return t->stage == Stage::Walk; }, 600));
    h->Step(2);

    // The hint, at either end of its drag.
    RectTransform* hint = coach->dragHint;
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
    for (int half = 0; half < 2; ++half) {
      EXPECT_FALSE(OnScreen(child(hint, "Hand")).Overlaps(OnScreen(child(hint, "Knob")))) << "the hint's knob";
      EXPECT_FALSE(OnScreen(child(hint, "Hand")).Overlaps(OnScreen(coach->band))) << "the hint over the line";
      h->StepSeconds(1.1f);
    }

    // A finger where the hint shows, held and dragged a little: the real stick takes the hint's place.
    auto handOn = [&](glm::vec2 finger, const char* where) {
      SCOPED_TRACE(where);
      h->PointerDown(finger);
      h->Step(2);
      h->PointerMove(finger + glm::vec2(size.height * 0.03f, -size.height * 0.02f));
      h->StepSeconds(0.3f);
      EXPECT_FALSE(hint->gameObject()->activeInHierarchy());
      ASSERT_TRUE(knob->gameObject()->activeInHierarchy());
      RectTransform* image = hand->imageHand()->rectTransform();
      EXPECT_GT(hand->imageHand()->alpha(), 0.5f);
      EXPECT_FALSE(OnScreen(image).Overlaps(OnScreen(knob))) << "the hand over the knob";
      EXPECT_FALSE(OnScreen(image).Overlaps(OnScreen(coach->band))) << "the hand over the line";
      h->PointerUp(finger);
      h->Step(2);
    };
    glm::vec2 hintAt = (OnScreen(hint).lo + OnScreen(hint).hi) * 0.5f;
    handOn({hintAt.x, float(size.height) - hintAt.y}, "on the hint");
    ASSERT_EQ(t->stage, Stage::Walk) << "the finger steered";

    // Carrying the bird, the finger just over the line, where a hand under it would cover it.
    player()->transform().SetPosition(level()->listKey[0]->transform().position());
    ASSERT_TRUE(h->StepUntil([&] { return t->stage == Stage::CarryHome; }, 30));
    h->Step(2);
    const ScreenBox line = OnScreen(coach->band);
    const float overLine = line.hi.y + size.height * 0.08f;
    handOn({(line.lo.x + line.hi.x) * 0.5f, float(size.height) - overLine}, "over the line");
    handOn({line.lo.x + size.height * 0.1f, float(size.height) - overLine}, "over the line's left end");

    // Hidden in the hall's cupboard, with the camera come after the player.
    Cabinet* cupboard = nullptr;
    const glm::vec2 hall = glm::vec2(RoomMiddle("Hall"));
    for (Cabinet* c : level()->gameObject()->GetComponentsInChildren<Cabinet>()) {
      if (!cupboard || glm::distance(c->transform().position2D(), hall) < glm::distance(cupboard->transform().position2D(), hall)) cupboard = c;
    }
    ASSERT_NE(cupboard, nullptr);
    player()->transform().SetPosition(cupboard->transform().position());
    h->Step(2);
    player()->HideInCabinet(cupboard);
    h->StepSeconds(2.0f);
    const ScreenBox seen = OnScreen(cupboard->sprDisplay->WorldBounds());
    GamePlayMenu* hud = gc()->gamePlayMenu.Get();
    for (RectTransform* top : {hud->completeCount->transform().parent()->gameObject()->GetComponent<RectTransform>(),
                               hud->_settingButton->Rect(), hud->_powerButton->Rect()}) {
      if (!top->gameObject()->activeInHierarchy()) continue;
      EXPECT_FALSE(OnScreen(top).Overlaps(seen)) << top->gameObject()->name << " over the hall's cupboard";
    }
    TearDown();
  }
}

// Every line the coach says stays inside its band: a line that wraps once too often runs out of
// the band's bottom, over the level.
TEST_F(TutorialTest, EveryCoachLineFitsItsBand) {
  StartTutorial();
  auto coaches = FindObjectsOfType<TutorialCoach>();
  ASSERT_EQ(coaches.size(), 1u);
  Text* caption = coaches.front()->caption;
  glm::vec2 box = caption->rectTransform()->rect().size;
  TextStyle style;
  style.pixelSize = static_cast<int>(caption->fontSize);
  style.bold = caption->bold;
  style.wrapWidth = static_cast<int>(box.x);
  style.align = TextAlign::Center;
  using Step = TutorialCoach::Step;
  for (Step step : TutorialCoach::kSteps) {
    std::string line = Texts::Get(TutorialCoach::Line(step));
    glm::ivec2 size = TextCache::Get().Measure(style, line);
    EXPECT_LE(static_cast<float>(size.y), box.y) << line;
    EXPECT_LE(static_cast<float>(size.x), box.x) << line;
  }
}

// The introduction is for the player's eyes: it starts when the loading screen has gone, and for
// its first 1.65 s the stick is away, so a finger on the screen moves nobody.
TEST_F(TutorialTest, TheStickIsAwayForTheFirst165SecondsTheLevelIsOnScreen) {
  StartTutorial();
  ASSERT_TRUE(h->StepUntil([&] { return !LoadingScreenUp(); }, 900));
  double shownAt = Time::timeAsDouble;
  GameObject* stick = LevelContext::Running()->touchPad->gameObject();
  glm::vec3 start = player()->transform().position();
  glm::vec2 centre{Screen::width * 0.5f, Screen::height * 0.5f};
  h->Drag(centre, centre + glm::vec2(200, 0), 40);
  EXPECT_FALSE(stick->activeSelf());
  EXPECT_LT(glm::distance(player()->transform().position(), start), 0.01f) << "a drag during the introduction";
  ASSERT_TRUE(h->StepUntil([&] { return stick->activeSelf(); }, 300));
  EXPECT_NEAR(Time::timeAsDouble - shownAt, 1.65, 0.05);
  h->Drag(centre, centre + glm::vec2(200, 0), 30);
  EXPECT_GT(player()->transform().position().x, start.x + 0.5f) << "then the stick steers";
}

// The steps in their order, each ended by what its line asks for: walk, open the shut door, hide
// from the monster that wakes behind it (a catch puts the player back at the start of that step,
// with no revive offer), step out once it sleeps again, fetch the bird, carry it home. The clock
// stands still all the while, and the win counts on no mode card.
TEST_F(TutorialTest, TeachesStepByStepWithoutAClockAndACatchStartsTheStepAgain) {
  using Stage = TutorialSceneManager::Stage;
  for (float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(fps);
    MakeHarness({.fixedDelta = 1.0f / fps});
    StartGame();
    Settings::SetInt("IsTuto", 0);
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([] { return tutorial() && tutorial()->keyLevel && tutorial()->bossTweezleBird; }, 900));
    TutorialSceneManager* t = tutorial();
    TutorialCoach* coach = FindObjectsOfType<TutorialCoach>().front();
    auto line = [&] { return coach->caption->text(); };
    const float clock = gc()->timerTotal;
    EXPECT_FALSE(gc()->gamePlayMenu->timer->gameObject()->activeInHierarchy()) << "no clock on the HUD";
    ASSERT_TRUE(h->StepUntil([&] { return t->stage == Stage::Walk; }, 600));
    EXPECT_EQ(line(), Texts::Get(TutorialCoach::Line(TutorialCoach::Step::Walk)));

    player()->transform().SetPosition(player()->transform().position() + glm::vec3(1.5f, 0.0f, 0.0f));
    h->Step(2);
    ASSERT_EQ(t->stage, Stage::OpenDoor);
    Door* door = t->door.Get();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->opened);
    door->Open();
    ASSERT_TRUE(h->StepUntil([&] { return door->opened; }, 120));
    EXPECT_EQ(t->stage, Stage::OpenDoor) << "not through it yet";
    player()->transform().SetPosition(t->HideStepStart());
    h->Step(2);
    ASSERT_EQ(t->stage, Stage::Hide);
    EXPECT_TRUE(t->monsterAwake);
    EXPECT_FALSE(t->sleepMark->activeInHierarchy());

    // Standing still, the player is caught; no revive offer, and soon it stands at the step's
    // start again with a line that says what to do.
    ASSERT_TRUE(h->StepUntil([&] { return player()->isDead; }, static_cast<int>(20 * fps)));
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Panel<PanelReviverUI>()->isOpen());
    EXPECT_TRUE(Root::GameManager()->gameStart());
    ASSERT_TRUE(h->StepUntil([&] { return t->caught && !player()->isDead; }, static_cast<int>(6 * fps)));
    EXPECT_LT(glm::distance(player()->transform().position2D(), glm::vec2(t->HideStepStart())), 0.3f);
    EXPECT_EQ(t->stage, Stage::Hide);
    EXPECT_EQ(line(), Texts::Get(TutorialCoach::Line(TutorialCoach::Step::Caught)));

    // Hidden, the monster comes up, sniffs, and goes back to sleep.
    Cabinet* cupboard = nullptr;
    for (Cabinet* c : level()->gameObject()->GetComponentsInChildren<Cabinet>()) {
      float d = glm::distance(c->transform().position2D(), player()->transform().position2D());
      if (!cupboard || d < glm::distance(cupboard->transform().position2D(), player()->transform().position2D())) cupboard = c;
    }
    ASSERT_NE(cupboard, nullptr);
    player()->HideInCabinet(cupboard);
    h->Step(2);
    ASSERT_EQ(t->stage, Stage::Hidden);
    ASSERT_TRUE(h->StepUntil([&] { return t->stage == Stage::StepOut; }, static_cast<int>(25 * fps)));
    EXPECT_FALSE(player()->isDead);
    EXPECT_TRUE(t->sleepMark->activeInHierarchy());
    EXPECT_LT(glm::distance(t->bossTweezleBird->transform().position(), t->bed), TutorialSceneManager::kInBedUnits);
    player()->ExitInCabinet();
    h->Step(2);
    ASSERT_EQ(t->stage, Stage::FindBird);
    EXPECT_TRUE(t->keyLevel->waypoint->gameObject()->activeInHierarchy()) << "the line names the arrow";

    player()->transform().SetPosition(level()->listKey[0]->transform().position());
    ASSERT_TRUE(h->StepUntil([&] { return t->stage == Stage::CarryHome; }, 30));
    StartLevelPoint* nest = level()->startPoint.Get();
    EXPECT_TRUE(nest->waypointArrow->gameObject()->activeInHierarchy());
    player()->transform().SetPosition(nest->transform().position());
    ASSERT_TRUE(h->StepUntil([&] { return gc()->gamePlayMenu->_countComplete == 1; }, 30));
    VirtualCamera* target = LevelContext::Running()->cameras->targetCameraVirtual.Get();
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_EQ(target->follow(), &nest->transform());
    ASSERT_TRUE(h->StepUntil([&] { return Panel<PanelWinUI>()->isOpen(); }, 120));
    EXPECT_EQ(t->stage, Stage::Home);
    ModeGame& birds = *Root::GameManager()->modeData->Find(ModeGameType::BabyBirdRescue);
    EXPECT_EQ(birds.coutWin, 0) << "the tutorial counts on no mode card";
    EXPECT_EQ(gc()->timerTotal, clock) << "the clock never moved";
    h->StepSeconds(3.0f);
    EXPECT_EQ(target->follow(), &nest->transform()) << "still on the nest";
    TearDown();
  }
}

// The coach's line follows what the player does, also out of the lesson's order: walked, the
// door's line; the bird taken before the other steps were done, the carrying line, which stays
// while the player hides with it and comes out again; home, the home line.
TEST_F(TutorialTest, TheCoachsLineFollowsWhatThePlayerDoes) {
  StartTutorial();
  h->StepSeconds(4.0f);  // past the introduction
  auto coaches = FindObjectsOfType<TutorialCoach>();
  ASSERT_EQ(coaches.size(), 1u);
  auto line = [&] { return coaches[0]->caption->text(); };
  auto press = [&](int key) {
    h->KeyDown(key);
    h->Step();
    h->KeyUp(key);
    h->Step(2);
  };
  auto cabinets = FindObjectsOfType<Cabinet>();
  ASSERT_FALSE(cabinets.empty());
  Cabinet* cabinet = cabinets.front();

  EXPECT_EQ(line(), Texts::Get("tutorial.walk"));
  player()->transform().SetPosition(player()->transform().position() + glm::vec3(1.5f, 0.0f, 0.0f));
  h->Step(2);
  EXPECT_EQ(line(), Texts::Get("tutorial.openDoor"));

  player()->transform().SetPosition(level()->listKey[0]->transform().position());
  ASSERT_TRUE(h->StepUntil([&] { return static_cast<bool>(player()->keyDrop); }, 30));
  h->Step();
  EXPECT_EQ(line(), Texts::Get("tutorial.carryHome"));

  player()->transform().SetPosition(cabinet->transform().position());
  ASSERT_TRUE(h->StepUntil([&] { return static_cast<bool>(gc()->gamePlayMenu->useAction); }, 30));
  press(Key::Space);
  ASSERT_TRUE(player()->isCabinetHide);
  ASSERT_TRUE(player()->keyDrop);
  EXPECT_EQ(line(), Texts::Get("tutorial.carryHome"));
  press(Key::Space);
  ASSERT_FALSE(player()->isCabinetHide);
  EXPECT_EQ(line(), Texts::Get("tutorial.carryHome"));

  player()->transform().SetPosition(level()->startPoint->transform().position());
  ASSERT_TRUE(h->StepUntil([&] { return gc()->gamePlayMenu->_countComplete == 1; }, 30));
  h->Step();
  EXPECT_EQ(line(), Texts::Get("tutorial.home"));
}

// Leaving a place undoes what entering did: out of a cabinet the walls stop the player as they did
// before it hid; walked away from a door, its use button goes.
TEST_F(TutorialTest, LeavingACabinetOrADoorUndoesWhatEnteringDid) {
  StartTutorial();
  h->StepSeconds(4.0f);  // past the introduction
  auto press = [&](int key) {
    h->KeyDown(key);
    h->Step();
    h->KeyUp(key);
    h->Step(2);
  };
  // Walks right for four seconds from a place; where the player ends up.
  auto walkRightFrom = [&](glm::vec3 from) {
    player()->transform().SetPosition(from);
    h->Step(2);
    h->KeyDown(Key::Right);
    h->StepSeconds(4.0f);
    h->KeyUp(Key::Right);
    h->Step(2);
    return player()->transform().position();
  };
  auto useShown = [&] {
    ButtonUI* use = gc()->gamePlayMenu->_useButton.Get();
    return use && use->gameObject()->activeInHierarchy();
  };
  Cabinet* cabinet = FindObjectsOfType<Cabinet>().front();
  const glm::vec3 at = cabinet->transform().position();
  const glm::vec3 before = walkRightFrom(at);
  ASSERT_LT(glm::distance(before, at), 18.0f) << "a wall stops the walk well before its 22 units";

  player()->transform().SetPosition(at);
  ASSERT_TRUE(h->StepUntil([&] { return useShown(); }, 30));
  press(Key::Space);
  ASSERT_TRUE(player()->isCabinetHide);
  press(Key::Space);
  ASSERT_FALSE(player()->isCabinetHide);
  const glm::vec3 after = walkRightFrom(at);
  EXPECT_LT(glm::distance(after, before), 0.3f) << "the same wall stops the player again";

  // Somewhere well away from every door: the bird's place or the nest, whichever is further.
  auto doors = FindObjectsOfType<Door>();
  ASSERT_FALSE(doors.empty());
  auto nearestDoor = [&](glm::vec3 p) {
    float best = 1e9f;
    for (Door* d : doors) best = std::min(best, glm::distance(p, d->transform().position()));
    return best;
  };
  glm::vec3 away = level()->listKey[0]->transform().position();
  if (glm::vec3 nest = level()->startPoint->transform().position(); nearestDoor(nest) > nearestDoor(away)) away = nest;
  ASSERT_GT(nearestDoor(away), 3.0f);
  for (Door* door : doors) {
    SCOPED_TRACE(door->gameObject()->name);
    player()->transform().SetPosition(door->transform().position());
    ASSERT_TRUE(h->StepUntil([&] { return useShown(); }, 30)) << "the door offers the use button";
    player()->transform().SetPosition(away);
    h->Step(3);
    EXPECT_FALSE(useShown());
    EXPECT_FALSE(gc()->gamePlayMenu->useAction);
  }
}

}  // namespace
