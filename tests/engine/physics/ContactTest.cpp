#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/physics/ContactLog.h"

namespace hush {
namespace {

using Events = std::vector<std::string>;

// A walker with a dynamic body and a small circle, and a static trigger square at x = 2.
struct TriggerScene {
  GameObject* walker = GameObject::Create("Walker");
  GameObject* zone = GameObject::Create("Zone");
  ContactLog* walkerLog = nullptr;
  ContactLog* zoneLog = nullptr;
  CircleCollider2D* walkerCollider = nullptr;
  BoxCollider2D* zoneCollider = nullptr;

  TriggerScene() {
    walker->AddComponent<Rigidbody2D>()->fixedRotation = true;
    walkerCollider = walker->AddComponent<CircleCollider2D>();
    walkerCollider->radius = 0.25f;
    walkerLog = walker->AddComponent<ContactLog>();
    zone->transform().localPosition = {2.0f, 0.0f, 0.0f};
    zoneCollider = zone->AddComponent<BoxCollider2D>();
    zoneCollider->isTrigger = true;
    zoneLog = zone->AddComponent<ContactLog>();
  }
  void PlaceWalker(float x) { walker->transform().SetPosition({x, 0.0f, 0.0f}); }
};

// Moves its object along +x by hand every frame, as the player's stick does.
class HandMover : public Component {
 public:
  float speed = 3.0f;
  void Update() override { transform().localPosition.x += speed * (1.0f / 60.0f); }
};

TEST(PhysicsContacts, WalkingThroughATriggerEntersOnceAndExitsOnce) {
  TestHarness h;
  TriggerScene s;
  s.walker->AddComponent<HandMover>();
  int enterFrame = -1;
  s.zoneLog->onEnter = [&](Collider2D*) { enterFrame = static_cast<int>(Time::frameCount); };
  h.Step(60);  // 3 units: from x = 0 through the square [1.5, 2.5] and out
  EXPECT_EQ(s.walkerLog->events, (Events{"enter:Zone", "exit:Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker"}));
  // The circle's edge reaches 1.5 when its centre is at 1.25, about 25 frames in.
  EXPECT_NEAR(enterFrame, 26, 2);
}

TEST(PhysicsContacts, KinematicBodiesMeetStaticTriggersToo) {
  TestHarness h;
  TriggerScene s;
  s.walker->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  s.walker->AddComponent<HandMover>();
  h.Step(60);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker"}));
  EXPECT_EQ(s.walkerLog->events, (Events{"enter:Zone", "exit:Zone"}));
  // Switched off while inside, it leaves at once.
  s.walker->GetComponent<HandMover>()->speed = -3.0f;
  h.Step(20);
  ASSERT_EQ(s.zoneLog->events.size(), 3u);
  s.walkerCollider->SetEnabled(false);
  EXPECT_EQ(s.zoneLog->events.back(), "exit:Walker");
  h.Step(2);
  EXPECT_EQ(s.zoneLog->events.size(), 4u);
}

TEST(PhysicsContacts, AChildColliderMovesWithItsBodyAndBothObjectsHear) {
  TestHarness h;
  TriggerScene s;
  // Swap the walker's own circle for a trigger circle on a child object, as a character's
  // reach area is built.
  s.walkerCollider->SetEnabled(false);
  GameObject* reach = GameObject::Create("Reach", &s.walker->transform());
  reach->transform().localPosition = {0.5f, 0.0f, 0.0f};
  auto* area = reach->AddComponent<CircleCollider2D>();
  area->radius = 0.25f;
  area->isTrigger = true;
  auto* reachLog = reach->AddComponent<ContactLog>();
  s.zoneCollider->isTrigger = false;  // a solid zone: the trigger side reports
  s.walker->AddComponent<HandMover>();
  h.Step(60);
  EXPECT_EQ(area->attachedRigidbody(), s.walker->GetComponent<Rigidbody2D>());
  EXPECT_EQ(reachLog->events, (Events{"enter:Zone", "exit:Zone"}));
  EXPECT_EQ(s.walkerLog->events, (Events{"enter:Zone", "exit:Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Reach", "exit:Reach"}));
}

TEST(PhysicsContacts, LeavingByDisableDeactivateOrDestroySendsOneExit) {
  enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DisableBody };
  for (Leave leave : {Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject,
                      Leave::DisableBody}) {
    SCOPED_TRACE(static_cast<int>(leave));
    TestHarness h;
    TriggerScene s;
    s.PlaceWalker(2.0f);
    h.Step(2);
    ASSERT_EQ(s.zoneLog->events, (Events{"enter:Walker"}));
    switch (leave) {
      case Leave::DisableCollider:
        s.walkerCollider->SetEnabled(false);
        break;
      case Leave::DeactivateObject:
        s.walker->SetActive(false);
        break;
      case Leave::DestroyObject:
        Destroy(s.walker);
        break;
      case Leave::DisableBody:
        s.walker->GetComponent<Rigidbody2D>()->SetEnabled(false);
        break;
    }
    h.Step(3);
    EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker"}));
    if (leave == Leave::DisableCollider) {
      // The collider's own object still hears about it; enabling it again re-enters.
      EXPECT_EQ(s.walkerLog->events, (Events{"enter:Zone", "exit:Zone"}));
      s.walkerCollider->SetEnabled(true);
      h.Step(2);
      EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker", "enter:Walker"}));
    }
  }
}

// A rebuilt shape (a door's area grown, a character's circle shrunk) ends and begins Box2D's
// contact inside one step; someone standing in it has not entered again.
TEST(PhysicsContacts, ResizingATriggerSomeoneStandsInSendsNoSecondEnter) {
  for (bool resizeZone : {true, false}) {
    SCOPED_TRACE(resizeZone ? "zone grows" : "walker shrinks");
    TestHarness h;
    TriggerScene s;
    s.PlaceWalker(2.0f);
    h.Step(2);
    ASSERT_EQ(s.zoneLog->events, (Events{"enter:Walker"}));
    if (resizeZone) {
      s.zoneCollider->size = {1.4f, 1.4f};
    } else {
      s.walkerCollider->radius = 0.2f;
    }
    h.Step(3);
    EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker"}));
    EXPECT_EQ(s.walkerLog->events, (Events{"enter:Zone"}));
  }
}

// Contact notifications reach enabled components only, like every other per-frame call.
TEST(PhysicsContacts, DisabledComponentsHearNoContacts) {
  TestHarness h;
  TriggerScene s;
  auto* muted = s.zone->AddComponent<ContactLog>();
  muted->SetEnabled(false);
  auto* mutedWalker = s.walker->AddComponent<ContactLog>();
  mutedWalker->SetEnabled(false);
  s.walker->AddComponent<HandMover>();
  h.Step(60);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker"}));
  EXPECT_TRUE(muted->events.empty());
  EXPECT_TRUE(mutedWalker->events.empty());
}

TEST(PhysicsContacts, IgnoredLayersNeverTouchUntilTheMatrixAllowsThemAgain) {
  TestHarness h;
  TriggerScene s;
  s.walker->layer = 8;
  s.zone->layer = 9;
  Physics2D::IgnoreLayerCollision(8, 9);
  s.PlaceWalker(2.0f);
  h.Step(3);
  EXPECT_TRUE(s.zoneLog->events.empty());
  Physics2D::IgnoreLayerCollision(8, 9, false);
  h.Step(2);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker"}));
  // Moving the walker onto an ignored layer at run time ends the contact.
  Physics2D::IgnoreLayerCollision(8, 10);
  s.walker->layer = 10;
  s.zone->layer = 8;
  h.Step(2);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter:Walker", "exit:Walker"}));
  Physics2D::ResetLayerCollisions();
}

TEST(PhysicsContacts, AHandlerMayDestroyTheOtherObjectOrDisableItsOwnCollider) {
  for (bool destroyOthers : {true, false}) {
    SCOPED_TRACE(destroyOthers ? "destroy" : "disable");
    TestHarness h;
    TriggerScene s;
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Rigidbody2D>();
    second->AddComponent<CircleCollider2D>()->radius = 0.25f;
    second->transform().localPosition = {2.3f, 0.0f, 0.0f};
    s.PlaceWalker(1.7f);
    Ref<GameObject> walker = s.walker;
    Ref<GameObject> other = second;
    std::string first;
    s.zoneLog->onEnter = [&](Collider2D* c) {
      if (first.empty()) first = c->gameObject()->name;
      if (destroyOthers) {
        Destroy(c->gameObject());
      } else {
        s.zoneCollider->SetEnabled(false);
      }
    };
    h.Step(1);
    if (destroyOthers) {
      // Both entries of the step arrive; the exits follow when the objects go.
      EXPECT_FALSE(walker);
      EXPECT_FALSE(other);
      std::string next = first == "Walker" ? "Second" : "Walker";
      EXPECT_EQ(s.zoneLog->events,
                (Events{"enter:" + first, "enter:" + next, "exit:" + first, "exit:" + next}));
    } else {
      // The zone switched off before the second entry went out: that one is never reported.
      EXPECT_TRUE(walker && other);
      EXPECT_EQ(s.zoneLog->events, (Events{"enter:" + first, "exit:" + first}));
    }
    h.Step(5);
    EXPECT_EQ(s.zoneLog->events.size(), destroyOthers ? 4u : 2u);
  }
}

TEST(PhysicsContacts, TearingDownEveryObjectInsideAHandlerIsSafe) {
  TestHarness h;
  TriggerScene s;
  s.walker->AddComponent<ContactLog>();  // a second receiver after the one that tears down
  s.walkerLog->onEnter = [](Collider2D*) { Engine::Get().DestroyAllObjects(); };
  s.PlaceWalker(2.0f);
  h.Step(3);
  EXPECT_TRUE(Engine::Get().AllObjects().empty());
}

TEST(PhysicsContacts, SolidCollisionReportsTheOtherObjectAndANormalTowardsIt) {
  TestHarness h;
  TriggerScene s;
  s.zoneCollider->isTrigger = false;
  s.walker->AddComponent<HandMover>();
  h.Step(40);
  ASSERT_EQ(s.walkerLog->events, (Events{"hit:Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"hit:Walker"}));
  EXPECT_EQ(s.walkerLog->lastHit.otherCollider, s.walkerCollider);
  EXPECT_EQ(s.walkerLog->lastHit.collider, s.zoneCollider);
  EXPECT_NEAR(s.walkerLog->lastHit.normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(s.zoneLog->lastHit.normal.x, -1.0f, 1e-4f);
}

// Both sides of a contact hear it older collider first, however the handle slots of the two
// objects fell: slots are reused in the order objects went, so a level's objects take slots that
// depend on every object made and gone before them.
TEST(PhysicsContacts, TheOlderColliderHearsFirstWhicheverSlotsTheObjectsTook) {
  int newerInLowerSlot = 0;
  for (bool newerTakesFreedSlots : {false, true}) {
    for (bool zoneFirst : {true, false}) {
      SCOPED_TRACE(std::string(zoneFirst ? "zone made first" : "walker made first") +
                   (newerTakesFreedSlots ? ", the newer in freed slots" : ""));
      TestHarness h;
      std::vector<GameObject*> spacers;
      for (int i = 0; i < 16; ++i) spacers.push_back(GameObject::Create("Spacer"));
      h.Step();
      Events heard;
      auto make = [&](const char* name, glm::vec2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at, 0.0f});
        go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        go->AddComponent<ContactLog>()->onEnter = [&heard, name](Collider2D* other) {
          heard.push_back(std::string(name) + " hears " + other->gameObject()->name);
        };
        return go;
      };
      GameObject* older = make(zoneFirst ? "Zone" : "Walker", {0.0f, 0.0f});
      if (newerTakesFreedSlots) {
        for (GameObject* s : spacers) Destroy(s);
        h.Step();
      }
      GameObject* newer = make(zoneFirst ? "Walker" : "Zone", {5.0f, 0.0f});
      if (newer->GetComponent<BoxCollider2D>()->HandleIndex() <
          older->GetComponent<BoxCollider2D>()->HandleIndex()) {
        ++newerInLowerSlot;
      }
      h.Step();
      newer->transform().SetPosition({0.2f, 0.0f, 0.0f});
      h.Step(2);
      const std::string o = older->name;
      const std::string n = newer->name;
      EXPECT_EQ(heard, (Events{o + " hears " + n, n + " hears " + o}));
    }
  }
  EXPECT_GT(newerInLowerSlot, 0) << "some newer collider took a lower slot than the older one";
}

}  // namespace
}  // namespace hush
