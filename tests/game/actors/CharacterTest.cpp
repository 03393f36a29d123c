/*
 * Exercises the behaviour that the player and the companions share: dropping a carried item at
 * death, leaving a mission, opening doors, being stunned, wearing a skin and stopping. The tests
 * mostly call a handler such as Die, HitDummy or OnTriggerEnter2D directly, then step the harness
 * so that timed effects can run. Timing checks sit just before and just after the expected moment,
 * and random choices are checked by bounds over many tries.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/DummyBoss.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/ListSkin.h"
#include "game/core/SkinIdIcon.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/Door.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

// Length of the body's "stun" animation (assets/skeletons/character.json).
constexpr float kStunSeconds = 1.2f;

// Positions the new object before adding the component, so whatever runs while the component is
// added already sees the final place.
template <class T>
T* Item(const char* name, glm::vec3 at) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  return go->AddComponent<T>();
}

// Compares whole lines, so a longer message that merely contains the text is not counted.
int Count(LogCapture& log, const std::string& line) {
  int n = 0;
  for (const LogLine& l : log.Lines()) n += l.text == line;
  return n;
}

struct DropCase {
  bool player;
  bool captain;
};

// Runs the same death for each pairing of carrier and carried item. The two differ in where the
// item ends up: a bird lies at its carrier's position, while a captain returns to some point on
// the floor.
class CharacterDeathTest : public ::testing::TestWithParam<DropCase> {
 protected:
  Character* Spawn(glm::vec3 at) {
    if (GetParam().player) return world.SpawnPlayer(at);
    PlayerAI* ai = world.SpawnCompanion(at);
    ai->StopMove();  // stands where it was put
    return ai;
  }
  TestHarness h;
  ActorLevel world;
};

TEST_P(CharacterDeathTest, DropsWhatItCarries) {
  const glm::vec3 fell{5.5f, -3.0f, 0.0f};
  Character* c = Spawn(fell);
  h.Step();
  // The cast to Component gives both branches of the conditional one common type, so the rest of
  // the test can treat either item alike.
  Component* item = GetParam().captain
                        ? static_cast<Component*>(Item<BossCaptainWoggle>("Captain", {30, 30, 0}))
                        : Item<KeyLevel>("Key", {30, 30, 0});
  item->gameObject()->SetActive(false);  // carried items are hidden
  c->keyDrop = item;
  c->Die();
  EXPECT_TRUE(c->isDead);
  EXPECT_FALSE(c->isMove);
  EXPECT_FALSE(c->keyDrop);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  glm::vec3 at = item->transform().position();
  if (GetParam().captain) {
    EXPECT_TRUE(ActorLevel::OnFloor(at))
        << at.x << ", " << at.y;  // back at a random walkable point
    EXPECT_NE(at, fell);
  } else {
    EXPECT_EQ(at, c->transform().position());  // the bird lies where its carrier fell
  }
  // The log line is the object's name directly followed by "Die"; exactly one match shows that a
  // single call logs a single death.
  EXPECT_EQ(Count(h.log(), c->gameObject()->name + "Die"), 1);
}

INSTANTIATE_TEST_SUITE_P(Carriers, CharacterDeathTest,
                         ::testing::Values(DropCase{true, false}, DropCase{true, true},
                                           DropCase{false, false}, DropCase{false, true}),
                         [](const auto& info) {
                           // Builds test names such as PlayerCaptain or CompanionBird, which must
                           // be unique within the suite.
                           return std::string(info.param.player ? "Player" : "Companion") +
                                  (info.param.captain ? "Captain" : "Bird");
                         });

class CharacterTest : public ::testing::Test {
 protected:
  // A destructor body runs before the members are destroyed, so the statics are reset while the
  // level and the harness still exist.
  ~CharacterTest() override { Root::ResetStatics(); }
  TestHarness h;
  ActorLevel world;
};

TEST_F(CharacterTest, ACompanionDyingOnAMissionLeavesItOpen) {
  PlayerAI* ai = world.SpawnCompanion();
  auto* mission = Item<MissionInLevel>("Mission", {1, 1, 0});
  mission->waiting = true;
  // The mission is both the thing carried and the task being done, so one death has to clear both:
  // the companion lets go of it and it stops waiting, without counting as completed.
  ai->keyDrop = mission;
  ai->listMission = mission;
  ai->Die();
  EXPECT_FALSE(ai->listMission);
  EXPECT_FALSE(mission->waiting);
  EXPECT_FALSE(mission->completed);
}

// A companion walking into a shut door mostly opens it only to pass: it slides open (0.5 s), holds
// a second and shuts by itself (0.4 s); now and then it leaves it open. Forty walks into the door.
TEST_F(CharacterTest, CompanionsMostlyOpenADoorJustToPassAndItShutsItselfBehindThem) {
  PlayerAI* ai = world.SpawnCompanion();
  ai->StopMove();
  h.Step();
  // Away from the companion, so only the walks below touch it.
  auto* doorObject = GameObject::Create("Door");
  doorObject->transform().SetPosition({6.0f, 3.0f, 0.0f});
  auto* door = doorObject->AddComponent<Door>();
  auto* area = GameObject::Create("Area", &doorObject->transform());
  area->tag = GameTags::kItemActivated;
  auto* trigger = area->AddComponent<BoxCollider2D>();
  trigger->isTrigger = true;
  int quick = 0, leftOpen = 0;
  for (int walk = 0; walk < 40; ++walk) {
    ASSERT_FALSE(door->opened) << "walk " << walk << ", " << quick << " quick";
    ai->OnTriggerEnter2D(trigger);
    ASSERT_TRUE(door->_onUpdate) << "it opens at once";
    // The three waits are set around the quick door's 0.5 s slide, 1 s hold and 0.4 s closing. The
    // checks fall at 0.55 s (just open), 1.45 s (just before the hold ends at 1.5 s) and 2.05 s
    // (after it is shut at 1.9 s).
    h.StepSeconds(0.55f);
    ASSERT_TRUE(door->opened) << "open after half a second";
    h.StepSeconds(0.9f);
    ASSERT_TRUE(door->opened) << "held for a second";
    h.StepSeconds(0.6f);
    // Shut and no longer moving: only then did the door close by itself within the 2.05 s.
    if (!door->opened && !door->_onUpdate) {
      ++quick;
    } else {
      ++leftOpen;
      h.StepSeconds(1.0f);
      ASSERT_TRUE(door->opened) << "a door left open stays open";
      // The next walk asserts a shut door, so one left open is closed by hand and given time to
      // finish.
      door->Close();
      h.StepSeconds(0.5f);
    }
  }
  // Each walk lands in one of the two counts, so they add up to 40. Together the bounds accept 26
  // to 38 quick doors, which leaves room for chance but still demands that both outcomes occur.
  EXPECT_GE(quick, 26) << leftOpen << " left open";
  EXPECT_GE(leftOpen, 2) << quick << " shut by themselves";
}

TEST_F(CharacterTest, CompanionsOpenADoorTheyWalkIntoThePlayerOnlyOffersIt) {
  struct Case {
    bool player;
    bool offered;  // the HUD's use button shows
    bool opening;  // the door moves at once
  };
  const Case cases[] = {{false, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    Character* who =
        c.player ? static_cast<Character*>(world.SpawnPlayer()) : world.SpawnCompanion();
    h.Step();
    auto* doorObject = GameObject::Create("Door");
    auto* door = doorObject->AddComponent<Door>();
    auto* area = GameObject::Create("Area", &doorObject->transform());
    area->tag = GameTags::kItemActivated;
    auto* trigger = area->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    // Clears any offer first, so that useAction below reflects this trigger alone and not the
    // previous case.
    world.hud->CloseButtonAction();
    who->OnTriggerEnter2D(trigger);
    EXPECT_EQ(static_cast<bool>(world.hud->useAction), c.offered);
    EXPECT_EQ(door->_onUpdate, c.opening);
    if (c.player) {
      // The button opens a shut door and shuts an open one; the player never uses the quick one.
      world.hud->Action();
      h.StepSeconds(1.0f);
      EXPECT_TRUE(door->opened);
      world.hud->Action();
      h.StepSeconds(1.0f);
      EXPECT_FALSE(door->opened);
    }
    Destroy(who->gameObject());
    Destroy(doorObject);
    h.Step();
  }
}

TEST_F(CharacterTest, AStunLastsTheStunAnimationAndTheFirstOfTwoRecoveriesWins) {
  PlayerAI* ai = world.SpawnCompanion();
  h.Step();
  // Ties the constant to the loaded skeleton: if the animation's length changes, the test stops
  // here and not at a puzzling timing check below.
  ASSERT_FLOAT_EQ(ai->skeletonAnimation->GetDuration("stun"), kStunSeconds);
  ai->HitDummy();
  EXPECT_TRUE(ai->isStunned);
  EXPECT_FALSE(ai->isMove);
  EXPECT_TRUE(ai->aiPath->isStopped);
  EXPECT_EQ(ai->skeletonAnimation->animationName(), "stun");
  h.StepSeconds(kStunSeconds / 2);
  ai->HitDummy();  // a second dummy before the first stun is over
  // The first hit is at 0 s and the second at 0.6 s. The companion is still stunned at 1.15 s and
  // free at 1.25 s, so the recovery due at 1.2 s counts; one timed from the second hit would come
  // only at 1.8 s.
  h.StepSeconds(kStunSeconds / 2 - 0.05f);
  EXPECT_TRUE(ai->isStunned);
  h.StepSeconds(0.1f);
  EXPECT_FALSE(ai->isStunned);
  EXPECT_TRUE(ai->isMove);
  EXPECT_FALSE(ai->aiPath->isStopped);
  EXPECT_EQ(Count(h.log(), ai->gameObject()->name + "HitDummy"), 2);
  EXPECT_EQ(Count(h.log(), ai->gameObject()->name + "StartMove"),
            2);  // set-up, then one recovery so far
}

TEST_F(CharacterTest, DyingWhileStunnedStaysDownAndStunned) {
  Player0* p = world.SpawnPlayer();
  h.Step();
  p->HitDummy();
  h.StepSeconds(0.3f);
  p->Die();
  // The stun began 0.3 s before the death, so its recovery would fall due 0.9 s into this 2.4 s
  // wait. It must not put the dead player back on its feet.
  h.StepSeconds(2 * kStunSeconds);
  EXPECT_TRUE(p->isDead);
  EXPECT_TRUE(p->isStunned);
  EXPECT_FALSE(p->isMove);
  EXPECT_EQ(p->skeletonAnimation->animationName(), "die_grundle");
}

TEST_F(CharacterTest, OnlyALivingCharacterIsStunnedByADummy) {
  struct Case {
    bool dead;
    int layer;
    bool dummy;
    bool stunned;
  };
  const Case cases[] = {
      {false, GameLayers::kDummy, true, true},
      {true, GameLayers::kDummy, true, false},
      {false, GameLayers::kMonster, true, false},  // not on the dummies' layer
      {false, GameLayers::kDummy, false, false},   // on the layer, but no dummy
  };
  for (const Case& c : cases) {
    Player0* p = world.SpawnPlayer();
    h.Step();
    // Sets the flag directly instead of calling Die, so the cases differ only in the condition
    // under test.
    p->isDead = c.dead;
    auto* other = GameObject::Create("Other");
    other->layer = c.layer;
    if (c.dummy) other->AddComponent<DummyBoss>();
    Collision2D hit;
    hit.gameObject = other;
    p->OnCollisionEnter2D(hit);
    EXPECT_EQ(p->isStunned, c.stunned) << c.dead << " " << c.layer << " " << c.dummy;
    Destroy(p->gameObject());
    Destroy(other);
    h.Step();
  }
}

TEST_F(CharacterTest, ThePlayerWearsTheSelectedLookAndCompanionsTheirOwn) {
  ListSkin skins;
  ASSERT_TRUE(skins.LoadAsset());
  auto* rootObject = GameObject::Create("Root");
  auto* root = rootObject->AddComponent<Root>();
  root->SetEnabled(false);  // only its game state is wanted
  root->_gameManager = rootObject->AddComponent<GameManager>();
  GameManager::Connect(*root);  // as the scene assembly does
  root->_gameManager->skinData = &skins;
  Root::initDone = true;
  // The look is selected before anyone spawns; the player is then expected to wear "Char/" plus
  // the icon of entry 7.
  skins.Select(7);
  Player0* p = world.SpawnPlayer();
  std::vector<PlayerAI*> companions;
  for (int i = 0; i < 6; ++i) companions.push_back(world.SpawnCompanion());
  h.Step();
  EXPECT_EQ(p->skeletonAnimation->initialSkinName(), "Char/" + skins.listSkinResource[7].icon);
  // The first check covers the name asked for, this one the skin the rig really has on.
  EXPECT_EQ(p->skeletonAnimation->Rig().GetSkeleton().GetSkin().Name(),
            p->skeletonAnimation->initialSkinName());
  for (PlayerAI* ai : companions) {
    const std::string& look = ai->skeletonAnimation->initialSkinName();
    bool bot = false;
    // Which bot look a companion gets is left open; it only has to match one entry of the bot
    // list.
    for (const SkinIdIcon& s : skins.listSkinBot) bot = bot || look == s.SkinName();
    EXPECT_TRUE(bot) << look;
  }
}

TEST_F(CharacterTest, StopEndsEverythingAndStandsIdle) {
  PlayerAI* ai = world.SpawnCompanion();
  h.Step();
  ai->HitDummy();
  ai->Stop();
  // 2.4 s is well past the 1.2 s at which the stun would have ended, so a recovery still pending
  // would show up as isMove.
  h.StepSeconds(2 * kStunSeconds);
  EXPECT_FALSE(ai->enabled());
  EXPECT_FALSE(ai->isMove);  // the stun's recovery was cancelled with it
  EXPECT_FALSE(ai->aiPath->enabled());
  EXPECT_EQ(ai->skeletonAnimation->animationName(), "idle");
}

}  // namespace
