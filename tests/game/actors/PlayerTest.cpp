/*
 * Drives the player through a small test level and checks steering, carrying, death and revival,
 * hiding and the use button. Steering tests feed finger, key or controller input to the harness,
 * step frames and compare the distance walked with speed times time. Contact tests mostly call the
 * player's trigger and collision handlers directly with a tagged area, then look at keyDrop, the
 * hiding state or the action the HUD offers. That action is the link between areas and player:
 * entering an area sets it, and HUD Action runs it. Fixtures spawn the player and let one frame
 * pass before a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/DummyBoss.h"
#include "game/core/Root.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/Holepipe.h"
#include "game/scenes/UiKit.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

// Units per second at full deflection. Expected distances are this times the deflection and the
// time: 0.05 * 5.6 = 0.28 units in one second at a twentieth.
constexpr float kSpeed = 5.6f;
// Pointer offsets from here count y down the screen, while stick directions and local positions
// count y up, so the signs of y differ between input and expectation.
constexpr glm::vec2 kCentre = ActorLevel::kScreenCentre;
// Half the stick ring's width in canvas units (the test screen maps them one to one).
constexpr float kRingRadius = 150.0f;

// A trigger area of a level object with its component, tagged as contacts recognise it.
template <class T>
T* Area(const char* name, const char* tag, glm::vec3 at = glm::vec3(0.0f)) {
  auto* go = GameObject::Create(name);
  go->tag = tag;
  go->layer = GameLayers::kItem;
  go->transform().SetPosition(at);
  // Set as a trigger so that the area reports an overlap instead of blocking the player.
  go->AddComponent<BoxCollider2D>()->isTrigger = true;
  return go->AddComponent<T>();
}

// Gives the collider that the trigger handlers expect, so a test can report a contact without
// walking there. It also accepts a collider itself, since that is a component of the same object.
Collider2D* ColliderOf(Component* c) {
  return c->gameObject()->GetComponent<Collider2D>();
}

// The parameter is the frame rate. The same distances are expected at each rate, so movement has
// to scale with the frame time.
class StickTest : public ::testing::TestWithParam<float> {
 protected:
  StickTest() : h({.fixedDelta = 1.0f / GetParam()}) {
    player = world.SpawnPlayer();
    h.Step();
  }
  float X() const { return player->transform().position().x; }
  // Rounds instead of truncating, so a product just under a whole number does not lose a frame.
  // Half a second is 15 frames at 30 a second and 72 at 144.
  int Frames(float seconds) const { return static_cast<int>(std::lround(seconds * GetParam())); }

  TestHarness h;
  ActorLevel world;
  Player0* player = nullptr;
};

// The finger lands 300 left of the centre and moves 800 to the right, far beyond the ring's 150,
// so the direction is cut to length 1. The distance must be 5.6 within 0.001, while a single frame
// at 144 a second already covers about 0.039: starting even one frame late would fail.
TEST_P(StickTest, FullDeflectionMovesFiveAndAHalfUnitsASecondAndReleaseStopsThatFrame) {
  h.PointerDown(kCentre + glm::vec2(-300, 100));
  h.Step();
  EXPECT_TRUE(world.pad->activeAnalog());
  EXPECT_EQ(player->joystick.Get(), world.pad);
  // Far past the ring: the knob stays on its edge, towards the finger.
  h.PointerMove(kCentre + glm::vec2(500, 100));
  float start = X();
  h.Step(Frames(1.0f));
  EXPECT_NEAR(glm::length(world.pad->velocityDirection()), 1.0f, 1e-5f);
  EXPECT_NEAR(X() - start, kSpeed, 1e-3f);
  EXPECT_NEAR(player->transform().position().y, 0.0f, 1e-4f);
  EXPECT_EQ(player->skeletonAnimation->animationName(), "run");

  float before = X();
  h.PointerUp(kCentre + glm::vec2(500, 100));
  h.Step();
  // Exact equality: the release has to be handled before the player moves in that frame.
  EXPECT_EQ(X(), before);
  EXPECT_EQ(world.pad->velocityDirection(), glm::vec3(0.0f));
  EXPECT_FALSE(world.pad->activeAnalog());
}

TEST_P(StickTest, ArrowKeysAndWasdSteerLikeTheStickAndStopOnRelease) {
  struct Case {
    // Keys held together; 0 stands for no second key.
    int keys[2];
    glm::vec2 direction;
  };
  // Each axis of a diagonal of length 1, so two keys are no faster than one: 0.7071 * 5.6 * 0.5
  // gives about 1.98 units per axis and 2.8 along the diagonal. Opposite keys cancel out.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{Key::Right, 0}, {1, 0}},         {{'a', 0}, {-1, 0}},
      {{Key::Up, 'd'}, {d, d}},          {{'s', Key::Left}, {-d, -d}},
      {{Key::Left, Key::Right}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) {
      if (k) h.KeyDown(k);
    }
    // Measured afresh for each case, because the player stays where the last case left it.
    glm::vec3 start = player->transform().position();
    h.Step(Frames(0.5f));
    glm::vec3 moved = player->transform().position() - start;
    EXPECT_NEAR(moved.x, c.direction.x * kSpeed * 0.5f, 1e-3f) << c.keys[0] << " " << c.keys[1];
    EXPECT_NEAR(moved.y, c.direction.y * kSpeed * 0.5f, 1e-3f) << c.keys[0] << " " << c.keys[1];
    for (int k : c.keys) {
      if (k) h.KeyUp(k);
    }
    glm::vec3 held = player->transform().position();
    h.Step();
    EXPECT_EQ(player->transform().position(), held);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StickTest, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the cast
                           // to int removes the decimal point: 30.0 becomes "30fps".
                           return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// Default level for the player tests, at the harness's own frame time. Derived fixtures pass
// another mode, which has to be known when the level is built.
class PlayerTest : public ::testing::Test {
 protected:
  explicit PlayerTest(ModeId mode = ModeId::BabyBird) : world(mode) {
    player = world.SpawnPlayer();
    h.Step();
  }
  std::string Animation() const { return std::string(player->skeletonAnimation->animationName()); }

  TestHarness h;
  ActorLevel world;
  Player0* player = nullptr;
};

TEST_F(PlayerTest, TheStickShowsWhereTheFingerLandsAndHasNoDeadZone) {
  EXPECT_FALSE(world.pad->analogBackground->gameObject()->activeSelf());
  h.PointerDown(kCentre + glm::vec2(-400, -200));
  h.Step();
  EXPECT_TRUE(world.pad->analogBackground->gameObject()->activeSelf());
  // The stick moves to the finger, with y turned round: 200 above the centre is -200 as a pointer
  // offset and +200 as a local position.
  EXPECT_EQ(glm::vec2(world.pad->analogBackground->transform().localPosition),
            glm::vec2(-400, 200));
  // A twentieth of the ring's radius moves at a twentieth of the speed.
  h.PointerMove(kCentre + glm::vec2(-400 + 0.05f * kRingRadius, -200));
  // One frame takes in the new finger position before the start is noted; the 60 frames after it
  // make up one second.
  h.Step();
  EXPECT_NEAR(world.pad->velocityDirection().x, 0.05f, 1e-5f);
  glm::vec3 start = player->transform().position();
  h.Step(60);
  EXPECT_NEAR(player->transform().position().x - start.x, 0.05f * kSpeed, 1e-3f);
  EXPECT_EQ(Animation(), "walk");
  EXPECT_NEAR(world.pad->deltaVelocity.x, 0.0f, 0.0f);  // no drag this frame
}

TEST_F(PlayerTest, AControllerStickSteersPastASmallDeadZoneAndAFingerWins) {
  struct Case {
    float deflection;  // to the left, as the device reports it
    float speed;       // fraction of full speed
  };
  // The numbers fit a dead zone of 0.2 with the rest stretched over the full range: 0.6 gives (0.6
  // - 0.2) / 0.8 = 0.5, so walking starts from zero speed and does not jump. The last case leaves
  // the stick fully to the left, which the steps after the loop rely on.
  const Case cases[] = {{0.15f, 0.0f}, {0.2f, 0.0f}, {0.6f, 0.5f}, {1.0f, 1.0f}};
  for (const Case& c : cases) {
    h.GamepadAxisEvent(0, GamepadAxis::LeftX, -c.deflection);
    h.Step();
    glm::vec3 start = player->transform().position();
    h.Step(60);
    EXPECT_NEAR(player->transform().position().x - start.x, -c.speed * kSpeed, 1e-3f)
        << c.deflection;
  }
  // A finger on the stick steers over the controller, and over the keys.
  h.KeyDown(Key::Up);
  h.PointerDown(kCentre);
  h.Step();
  h.PointerMove(kCentre + glm::vec2(0, 300));
  h.Step();
  // The held Up key alone would give y = +1 and the controller x = -1. Neither shows, so the
  // finger replaces the other inputs and is not added to them.
  EXPECT_NEAR(world.pad->velocityDirection().y, -1.0f, 1e-5f);
  EXPECT_NEAR(world.pad->velocityDirection().x, 0.0f, 1e-5f);
  // Pulling the controller out stops what it steered.
  h.PointerUp(kCentre + glm::vec2(0, 300));
  h.KeyUp(Key::Up);
  h.Step();
  // With finger and key gone, the controller steers again, as it was held to the left all along.
  EXPECT_NEAR(world.pad->velocityDirection().x, -1.0f, 1e-5f);
  Input::PushGamepadConnected(0, false);
  // Read without a frame in between, so the direction must follow the disconnection at once.
  EXPECT_EQ(world.pad->velocityDirection(), glm::vec3(0.0f));
}

// While the stick is hidden, neither the finger held on it nor a pressed key may move the player.
// The finger is not lifted during the test, so the stick has to forget it by itself.
TEST_F(PlayerTest, AStickTakenOffTheScreenLetsGoAndNothingSteers) {
  h.PointerDown(kCentre);
  h.Step();
  h.PointerMove(kCentre + glm::vec2(300, 0));
  h.Step();
  world.pad->gameObject()->SetActive(false);  // a panel hides the screen layer mid-drag
  h.KeyDown(Key::Right);
  glm::vec3 start = player->transform().position();
  h.Step(10);
  EXPECT_EQ(player->transform().position(), start);
  world.pad->gameObject()->SetActive(true);
  EXPECT_FALSE(world.pad->activeAnalog());
  // The key goes up before the last check, so any direction still left could only come from the
  // old finger.
  h.KeyUp(Key::Right);
  h.Step();
  EXPECT_EQ(world.pad->velocityDirection(), glm::vec3(0.0f));  // the lost finger steers no more
}

// A stick switched off in the middle of a drag (its layer hidden, or the stick itself turned
// off) lets go of that finger: switched on again, a new finger takes it and steers, and the old
// finger's later moves and release change nothing.
TEST_F(PlayerTest, AStickSwitchedOffMidDragLetsGoOfItsFingerForTheNextOne) {
  EventSystem& events = EventSystem::Get();
  for (bool wholeLayer : {true, false}) {
    SCOPED_TRACE(wholeLayer ? "its layer hidden" : "the stick turned off");
    // Each round uses its own pair of ids, 3 and 4, then 5 and 6, so no finger of the first round
    // can affect the second.
    const int oldFinger = wholeLayer ? 3 : 5, newFinger = oldFinger + 1;
    events.HandleEvent({PointerEventType::Down, oldFinger, kCentre});
    h.Step();
    events.HandleEvent({PointerEventType::Move, oldFinger, kCentre + glm::vec2(300, 0)});
    h.Step();
    // Makes sure the old finger really steered; otherwise the later zero would prove nothing.
    ASSERT_GT(world.pad->velocityDirection().x, 0.9f);
    if (wholeLayer) {
      world.pad->gameObject()->SetActive(false);
    } else {
      world.pad->SetEnabled(false);
    }
    h.Step();
    if (wholeLayer) {
      world.pad->gameObject()->SetActive(true);
    } else {
      world.pad->SetEnabled(true);
    }
    h.Step();
    EXPECT_EQ(world.pad->velocityDirection(), glm::vec3(0.0f)) << "the lost finger steers no more";
    events.HandleEvent({PointerEventType::Down, newFinger, kCentre});
    h.Step();
    // The new finger pulls down and the old one pulled right, so the direction tells which of them
    // is steering.
    events.HandleEvent({PointerEventType::Move, newFinger, kCentre + glm::vec2(0, 300)});  // down the screen
    h.Step();
    EXPECT_LT(world.pad->velocityDirection().y, -0.9f) << "the new finger steers";
    events.HandleEvent({PointerEventType::Move, oldFinger, kCentre + glm::vec2(-300, 0)});
    events.HandleEvent({PointerEventType::Up, oldFinger, kCentre + glm::vec2(-300, 0)});
    h.Step();
    EXPECT_LT(world.pad->velocityDirection().y, -0.9f) << "the old finger changes nothing";
    events.HandleEvent({PointerEventType::Up, newFinger, kCentre + glm::vec2(0, 300)});
    h.Step();
    EXPECT_EQ(world.pad->velocityDirection(), glm::vec3(0.0f));
  }
}

// The second finger touches 600 to the right of the first. Had the stick accepted it, the ring
// would have moved there, and its release would have ended the drag.
TEST_F(PlayerTest, ASecondFingerNeitherMovesNorReleasesTheStick) {
  h.PointerDown(kCentre);
  h.Step();
  h.PointerMove(kCentre + glm::vec2(0, -300));  // up on the screen
  h.Step();
  EventSystem& events = EventSystem::Get();
  events.HandleEvent({PointerEventType::Down, 1, kCentre + glm::vec2(600, 0)});
  events.HandleEvent({PointerEventType::Up, 1, kCentre + glm::vec2(600, 0)});
  EXPECT_NEAR(world.pad->velocityDirection().y, 1.0f, 1e-5f);
  EXPECT_EQ(glm::vec2(world.pad->analogBackground->transform().localPosition), glm::vec2(0, 0));
}

// One thing is carried at a time: the second contact neither replaces keyDrop nor hides the second
// bird, which therefore stays available in the level.
TEST_F(PlayerTest, ASecondBirdWhileCarryingOneIsLeftAlone) {
  auto* first = Area<KeyLevel>("Bird1", GameTags::kItemPullDrag);
  first->idIcon = 2;
  auto* second = Area<KeyLevel>("Bird2", GameTags::kItemPullDrag);
  player->OnTriggerEnter2D(ColliderOf(first));
  player->OnTriggerEnter2D(ColliderOf(second));
  EXPECT_EQ(player->keyDrop.Get(), first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  h.Step();
  EXPECT_EQ(Animation(), "idle_bird");
}

// Here the contacts come from real overlaps while walking. The player goes right to the bird, then
// back past its starting place to the start point on the left.
TEST_F(PlayerTest, WalkingIntoABirdPicksItUpAndTheStartPointTakesIt) {
  auto* bird = Area<KeyLevel>("Bird", GameTags::kItemPullDrag, {1.5f, 0, 0});
  auto* start = Area<StartLevelPoint>("Start", GameTags::kStartPoint, {-1.5f, 0, 0});
  h.Step();
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.StepUntil([&] { return player->keyDrop.Get() != nullptr; }, 120));
  EXPECT_EQ(player->keyDrop.Get(), bird);
  // Right has to be released first, since opposite keys cancel and the player would stand still.
  h.KeyUp(Key::Right);
  h.KeyDown(Key::Left);
  ASSERT_TRUE(h.StepUntil([&] { return player->keyDrop.Get() == nullptr; }, 240));
  EXPECT_LT(player->transform().position().x, -0.5f);
  h.KeyUp(Key::Left);
  h.Step();
  EXPECT_EQ(Animation(), "idle");
  (void)start;
}

// Picking up hides the captain's own object and keeps it in keyDrop; contact with the start point
// empties keyDrop.
TEST_F(PlayerTest, ACaptainIsCarriedInTheTubeAndDelivered) {
  auto* captain = Area<BossCaptainWoggle>("Captain", GameTags::kCaptainWoggle);
  auto* start = Area<StartLevelPoint>("Start", GameTags::kStartPoint);
  player->OnTriggerEnter2D(ColliderOf(captain));
  EXPECT_EQ(player->keyDrop.Get(), captain);
  EXPECT_FALSE(captain->gameObject()->activeSelf());
  EXPECT_EQ(player->skeletonAnimation->Rig().GetSkeleton().GetSkin().Name(), "character-base");
  player->OnTriggerEnter2D(ColliderOf(start));
  EXPECT_FALSE(player->keyDrop);
}

// Death puts the bird back into the level exactly where the body lies and empties keyDrop, but
// reviving does not reset the carrying animation. State and looks differ here on purpose of the
// check: keyDrop is empty while "idle_bird" still plays.
TEST_F(PlayerTest, ARevivedPlayerHasNoBirdButTheBirdLooksUntilTheNextPickup) {
  auto* bird = Area<KeyLevel>("Bird", GameTags::kItemPullDrag);
  player->OnTriggerEnter2D(ColliderOf(bird));
  player->transform().SetPosition({3.0f, 1.0f, 0.0f});
  h.Step();
  player->Die();
  h.Step(10);  // the bird drops under the body, which lies still and picks nothing up
  EXPECT_FALSE(player->keyDrop);
  player->Revive();
  h.Step();
  EXPECT_FALSE(player->keyDrop);
  EXPECT_TRUE(bird->gameObject()->activeSelf());
  EXPECT_EQ(bird->transform().position(), glm::vec3(3.0f, 1.0f, 0.0f));
  EXPECT_EQ(Animation(), "idle_bird");
  EXPECT_EQ(player->skeletonAnimation->scaleX(), 1.0f);
  player->OnTriggerEnter2D(ColliderOf(bird));  // it can be picked up again
  EXPECT_EQ(player->keyDrop.Get(), bird);
}

// After a revive isMove is true while isDead stays true for three seconds. The same hit is
// reported at 2.9 seconds, where it is ignored, and at 3.1 seconds, where it stuns.
TEST_F(PlayerTest, ForThreeSecondsAfterARevivePlayerWalksButCountsAsDead) {
  player->Die();
  h.Step();
  player->Revive();
  EXPECT_TRUE(player->isMove);
  auto* dummy = GameObject::Create("Dummy");
  dummy->layer = GameLayers::kDummy;
  dummy->AddComponent<DummyBoss>();
  // Built by hand with just the object that was hit, so the stun can be tried at chosen moments
  // without a real collision.
  Collision2D hit;
  hit.gameObject = dummy;
  h.KeyDown(Key::Right);
  h.StepSeconds(2.9f);
  EXPECT_TRUE(player->isDead);  // monsters skip it, the count-down waits
  EXPECT_GT(player->transform().position().x, 5.0f);
  player->OnCollisionEnter2D(hit);
  EXPECT_FALSE(player->isStunned);
  h.StepSeconds(0.2f);
  EXPECT_FALSE(player->isDead);
  player->OnCollisionEnter2D(hit);
  EXPECT_TRUE(player->isStunned);
}

// The offer needs both conditions: start-up has run and the level is not won. Each case builds its
// own root, panel and player, because the player dies in it.
TEST_F(PlayerTest, DyingOpensTheReviveOfferUnlessTheLevelWasWon) {
  struct Case {
    bool startedUp;  // the game's start-up ran (a level opened on its own has no offers)
    bool won;
    bool offered;
  };
  const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    auto* rootObject = GameObject::Create("Root");
    auto* root = rootObject->AddComponent<Root>();
    root->SetEnabled(false);  // only its UI manager is wanted
    root->_uIManager = rootObject->AddComponent<UIManager>();
    RectTransform* ui = Canvas::Create({.name = "UI"})->rectTransform();
    PanelUI* revive = UiKit::Panel<PanelUI>("Revive", ui, {});
    revive->Init();
    root->_uIManager->_panelRevive = revive;
    Root::initDone = c.startedUp;
    Player0* p = world.SpawnPlayer();
    h.Step();
    // Must be set before Die, which decides about the offer at once: the panel is checked without
    // a frame in between.
    p->isWin = c.won;
    p->Die();
    EXPECT_EQ(revive->isOpen(), c.offered) << c.startedUp << " " << c.won;
    Destroy(p->gameObject());
    Destroy(rootObject);
    Destroy(ui->gameObject());
    // The step lets the destroyed objects go before the statics are reset, so the next case starts
    // without the old root.
    h.Step();
    Root::ResetStatics();
  }
}

// The first revive's three seconds would run out two seconds after the second death. Stepping
// three seconds passes that moment, so a timer left running would bring the dead player back to
// life.
TEST_F(PlayerTest, DyingDuringTheProtectionCancelsIt) {
  player->Die();
  player->Revive();
  h.StepSeconds(1.0f);
  player->Die();
  h.StepSeconds(3.0f);
  EXPECT_TRUE(player->isDead);
  EXPECT_FALSE(player->isMove);
}

// The button holds one action, not a list. The pipe replaces the cabinet, and leaving either area
// clears the button, even though the player has not left the pipe.
TEST_F(PlayerTest, TheUseButtonTakesTheLatestAreaAndLeavingAnyHidesIt) {
  auto* cabinet = Area<Cabinet>("Cabinet", GameTags::kCabinet);
  auto* pipe = Area<Holepipe>("Pipe", GameTags::kHolepipe);
  player->OnTriggerEnter2D(ColliderOf(cabinet));
  player->OnTriggerEnter2D(ColliderOf(pipe));
  ASSERT_TRUE(world.hud->useAction);
  world.hud->Action();
  EXPECT_TRUE(player->isCabinetHide);
  EXPECT_EQ(player->cabinetItem.Get(), pipe);
  EXPECT_TRUE(pipe->State());
  EXPECT_FALSE(cabinet->State());
  // While the player hides, the action has turned into the way out, so a second press frees the
  // pipe.
  world.hud->Action();  // the same button leaves
  EXPECT_FALSE(player->isCabinetHide);
  EXPECT_FALSE(pipe->State());
  player->OnTriggerExit2D(ColliderOf(cabinet));  // the pipe still overlaps
  EXPECT_FALSE(world.hud->useAction);
}

// Hiding switches off the body and the ring and blocks steering, and leaving brings both drawings
// back. The player must not enter a cabinet that is already taken, and the failed try must leave
// that cabinet marked as taken.
TEST_F(PlayerTest, HiddenThePlayerIsInvisibleAndStillAndAnOccupiedCabinetStaysShut) {
  Transform* ringObject = player->transform().Find(Player0::kRingObjectName);
  ASSERT_NE(ringObject, nullptr) << "the template's player stands on a ring";
  auto* ring = ringObject->gameObject()->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(ring->enabled());
  auto* cabinet = Area<Cabinet>("Cabinet", GameTags::kCabinet);
  player->HideInCabinet(cabinet);
  EXPECT_FALSE(player->skeletonAnimation->enabled());
  EXPECT_FALSE(ring->enabled()) << "the ring under the feet goes in with the body";
  h.KeyDown(Key::Right);
  h.Step(30);
  // Right was held for 30 frames, enough for 2.8 units when walking.
  EXPECT_EQ(player->transform().position().x, 0.0f);
  // Leaving through the area keeps the button: it is the way out.
  player->OnTriggerExit2D(ColliderOf(cabinet));
  player->ExitInCabinet();
  EXPECT_TRUE(player->skeletonAnimation->enabled());
  EXPECT_TRUE(ring->enabled());
  h.KeyUp(Key::Right);
  auto* occupied = Area<Cabinet>("Occupied", GameTags::kCabinet);
  occupied->stateCabinet = true;
  player->HideInCabinet(occupied);
  EXPECT_FALSE(player->isCabinetHide);
  EXPECT_TRUE(occupied->State());
}

TEST_F(PlayerTest, TheUseButtonShowsWhatItWillDo) {
  RectTransform* ui = Canvas::Create({.name = "UI"})->rectTransform();
  world.hud->_useIcon = SceneKit::Image("Icon", ui, Color{}, {100, 100});
  // The order matters, as the HUD picks its icon from this list by place.
  for (const char* art : {"icon_use_hand", "icon_use_door", "icon_use_hide", "icon_use_task"}) {
    world.hud->_useIcons.push_back(Sprite::Load(std::string("art/") + art + ".png"));
  }
  // The fixture starts in another mode; the mission area needs this one to be offered.
  world.game->idGame = ModeId::Mission;
  auto* doorObject = GameObject::Create("Door");
  doorObject->AddComponent<Door>();
  // The tagged trigger is a child and the Door sits on its parent, so the contact has to find the
  // door from the area upwards.
  auto* areaObject = GameObject::Create("DoorArea", &doorObject->transform());
  areaObject->tag = GameTags::kItemActivated;
  auto* doorArea = areaObject->AddComponent<BoxCollider2D>();
  doorArea->isTrigger = true;
  struct Case {
    Component* area;
    const char* icon;
  };
  const Case cases[] = {
      {doorArea, "icon_use_door"},
      {Area<Cabinet>("Cabinet", GameTags::kCabinet), "icon_use_hide"},
      {Area<MissionInLevel>("Mission", GameTags::kMission), "icon_use_task"},
  };
  for (const Case& c : cases) {
    // No area is left between cases, so each contact also has to replace the icon of the one
    // before.
    player->OnTriggerEnter2D(ColliderOf(c.area));
    EXPECT_EQ(world.hud->_useIcon->sprite.name, c.icon);
  }
}

struct HidingCase {
  ModeId mode;
  bool cabinetOffered;
  bool pipeOffered;
};

// Passes the parameter's mode on to the player fixture, so the level is built in that mode.
class PlayerHidingTest : public PlayerTest, public ::testing::WithParamInterface<HidingCase> {
 protected:
  PlayerHidingTest() : PlayerTest(GetParam().mode) {}
};

TEST_P(PlayerHidingTest, PipesOfferNoHidingInTheMissionMode) {
  auto* cabinet = Area<Cabinet>("Cabinet", GameTags::kCabinet);
  auto* pipe = Area<Holepipe>("Pipe", GameTags::kHolepipe);
  player->OnTriggerEnter2D(ColliderOf(cabinet));
  EXPECT_EQ(static_cast<bool>(world.hud->useAction), GetParam().cabinetOffered);
  // Clears the cabinet's offer; otherwise it would still be there and hide that the pipe offered
  // nothing.
  world.hud->CloseButtonAction();
  player->OnTriggerEnter2D(ColliderOf(pipe));
  EXPECT_EQ(static_cast<bool>(world.hud->useAction), GetParam().pipeOffered);
}

// Only the pipe in the mission mode is refused; cabinets are offered in all three modes.
INSTANTIATE_TEST_SUITE_P(Modes, PlayerHidingTest,
                         ::testing::Values(HidingCase{ModeId::BabyBird, true, true},
                                           HidingCase{ModeId::CaptainWoggle, true, true},
                                           HidingCase{ModeId::Mission, true, false}));

class PlayerMissionTest : public PlayerTest {
 protected:
  PlayerMissionTest() : PlayerTest(ModeId::Mission) {}
};

// A mission whose waiting flag is set gives no offer, and the same mission gives one once the flag
// is cleared. Taking it stores it in listMission and closes the button.
TEST_F(PlayerMissionTest, AMissionIsOfferedUnlessSomeoneWorksOnItOrItIsDone) {
  auto* mission = Area<MissionInLevel>("Mission", GameTags::kMission);
  for (bool busy : {true, false}) {
    mission->waiting = busy;
    world.hud->CloseButtonAction();
    player->OnTriggerEnter2D(ColliderOf(mission));
    EXPECT_EQ(static_cast<bool>(world.hud->useAction), !busy);
  }
  world.hud->Action();
  EXPECT_EQ(player->listMission.Get(), mission);
  EXPECT_FALSE(world.hud->useAction);
  // With the mission already taken, entering and leaving its area again must not bring the button
  // back.
  player->OnTriggerEnter2D(ColliderOf(mission));
  player->OnTriggerExit2D(ColliderOf(mission));
  EXPECT_FALSE(world.hud->useAction);
}

}  // namespace
