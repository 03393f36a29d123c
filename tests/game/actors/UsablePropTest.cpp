// Props that handle their own use: a prop made only from Usable, which no character knows, is
// offered to and worked by the player and the companions; and of two props in reach the player
// is offered the right one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/props/Door.h"
#include "game/props/Usable.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

// A light switch on a wall: the player flips it with the use button as often as it likes, until
// it breaks. Nothing in game/ names it.
class WallSwitch : public Usable {
 public:
  WallSwitch() { areaTag = "WallSwitch"; }
  UseOffer Offer(const PropUser& user) const override {
    return {.available = user.IsPlayer() && !broken, .icon = UseIcon::Hand};
  }
  void Use(PropUser&) override { ++flips; }
  bool LeavingWithdraws(const PropUser&) const override { return true; }

  int flips = 0;
  bool broken = false;
};

// A puddle anyone who steps in splashes, at once, with no button.
class Puddle : public Usable {
 public:
  Puddle() { areaTag = "Puddle"; }
  UseOffer Offer(const PropUser&) const override { return {.available = true, .onReach = true}; }
  void Use(PropUser& user) override {
    splashedByPlayer = user.IsPlayer();
    ++splashes;
  }

  int splashes = 0;
  bool splashedByPlayer = false;
};

// A prop's object with its use area, a trigger on a child tagged with the prop's area tag.
template <class T>
T* Prop(const char* name, glm::vec3 at, Transform* parent = nullptr) {
  auto* go = GameObject::Create(name, parent);
  go->transform().SetPosition(at);
  auto* prop = go->AddComponent<T>();
  auto* area = GameObject::Create("UseArea", &go->transform());
  area->tag = prop->areaTag;
  area->layer = GameLayers::kItem;
  auto* trigger = area->AddComponent<BoxCollider2D>();
  trigger->size = {1.0f, 1.0f};
  trigger->isTrigger = true;
  return prop;
}

Collider2D* AreaOf(Component* prop) {
  return prop->transform().children().front()->gameObject()->GetComponent<Collider2D>();
}

class UsablePropWalkTest : public ::testing::TestWithParam<float> {
 protected:
  UsablePropWalkTest() : h({.fixedDelta = 1.0f / GetParam()}) {}
  int Frames(float seconds) const { return static_cast<int>(seconds * GetParam()); }

  TestHarness h;
  ActorLevel world;
};

// The player walks through the switch's area by the keys: the button shows on the way in, works
// the switch each press, and goes on the way out; a broken switch offers nothing.
TEST_P(UsablePropWalkTest, APropOfItsOwnIsOfferedToThePlayerWalkingInAndWorkedByItsButton) {
  Player0* player = world.SpawnPlayer({-2.0f, 0.0f, 0.0f});
  auto* wallSwitch = Prop<WallSwitch>("Switch", {0.0f, 0.0f, 0.0f});
  h.Step();
  EXPECT_FALSE(world.hud->useAction);
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.StepUntil([&] { return static_cast<bool>(world.hud->useAction); }, Frames(1.0f)))
      << "at " << player->transform().position().x;
  h.KeyUp(Key::Right);
  h.Step();
  world.hud->Action();
  world.hud->Action();
  EXPECT_EQ(wallSwitch->flips, 2) << "the button stays for another press";
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.StepUntil([&] { return !world.hud->useAction; }, Frames(1.5f)));
  h.KeyUp(Key::Right);

  wallSwitch->broken = true;
  h.KeyDown(Key::Left);
  h.StepUntil([&] { return player->transform().position().x < -2.0f; }, Frames(1.5f));
  h.KeyUp(Key::Left);
  EXPECT_FALSE(world.hud->useAction) << "walked back through a broken switch";
  EXPECT_EQ(wallSwitch->flips, 2);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, UsablePropWalkTest, ::testing::Values(30.0f, 120.0f),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

class UsablePropTest : public ::testing::Test {
 protected:
  TestHarness h;
  ActorLevel world;
};

TEST_F(UsablePropTest, WhatAPropOffersDependsOnWhoReachesIt) {
  struct Case {
    bool player;
    bool buttonShown;  // by the switch
    bool splashed;     // the puddle, at once
  };
  const Case cases[] = {{true, true, true}, {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player ? "player" : "companion");
    Character* who =
        c.player ? static_cast<Character*>(world.SpawnPlayer()) : world.SpawnCompanion();
    h.Step();
    auto* wallSwitch = Prop<WallSwitch>("Switch", {3.0f, 3.0f, 0.0f});
    auto* puddle = Prop<Puddle>("Puddle", {-3.0f, 3.0f, 0.0f});
    world.hud->CloseButtonAction();
    who->OnTriggerEnter2D(AreaOf(wallSwitch));
    EXPECT_EQ(static_cast<bool>(world.hud->useAction), c.buttonShown);
    EXPECT_EQ(wallSwitch->flips, 0) << "offered, not used";
    who->OnTriggerEnter2D(AreaOf(puddle));
    EXPECT_EQ(puddle->splashes, 1);
    EXPECT_EQ(puddle->splashedByPlayer, c.player);
    // The prop's own object is not its use area: only the tagged child is.
    world.hud->CloseButtonAction();
    who->OnTriggerEnter2D(wallSwitch->gameObject()->AddComponent<BoxCollider2D>());
    EXPECT_FALSE(world.hud->useAction);
    Destroy(who->gameObject());
    h.Step();
  }
}

TEST_F(UsablePropTest, AButtonForAPropThatIsGoneDoesNothing) {
  Player0* player = world.SpawnPlayer();
  h.Step();
  auto* wallSwitch = Prop<WallSwitch>("Switch", {0.0f, 0.0f, 0.0f});
  player->OnTriggerEnter2D(AreaOf(wallSwitch));
  ASSERT_TRUE(world.hud->useAction);
  Destroy(wallSwitch->gameObject());
  h.Step();
  world.hud->Action();  // no crash, nothing to work
  Destroy(player->gameObject());
  h.Step();
  world.hud->Action();
}

// Pushing into shut doors: of two ahead within reach the nearer is offered, whichever the level
// lists first; of two equally near, the first in the level's order. An open door, or one behind,
// is passed over.
TEST_F(UsablePropTest, OfTwoShutDoorsAheadTheNearerIsOfferedAndOfTwoAsNearTheFirst) {
  struct Case {
    const char* name;
    glm::vec3 first;
    glm::vec3 second;
    bool firstOpen;
    int offered;  // 0 none, 1 the first door, 2 the second
  };
  const Case cases[] = {
      {"second nearer", {1.4f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 2},
      {"first nearer", {1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, false, 1},
      {"as near", {1.0f, 0.4f, 0.0f}, {1.0f, -0.4f, 0.0f}, false, 1},
      {"the nearer is open", {1.0f, 0.0f, 0.0f}, {1.4f, 0.0f, 0.0f}, true, 2},
      {"one behind, one too far", {-1.0f, 0.0f, 0.0f}, {1.7f, 0.0f, 0.0f}, false, 0},
  };
  Player0* player = world.SpawnPlayer();
  h.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* level = &world.level->transform();
    Door* doors[] = {Prop<Door>("First", c.first, level), Prop<Door>("Second", c.second, level)};
    doors[0]->opened = c.firstOpen;
    h.Step();
    world.hud->CloseButtonAction();
    player->OfferShutDoorAhead({1.0f, 0.0f});
    ASSERT_EQ(static_cast<bool>(world.hud->useAction), c.offered != 0);
    if (c.offered) {
      world.hud->Action();
      Door* opening = doors[c.offered - 1];
      Door* other = doors[2 - c.offered];
      EXPECT_TRUE(opening->_onUpdate);
      EXPECT_FALSE(other->_onUpdate);
    }
    for (Door* d : doors) Destroy(d->gameObject());
    h.Step();
  }
}

}  // namespace
