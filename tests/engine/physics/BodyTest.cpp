#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

constexpr float kRadius = 0.3f;

// Pushes its object towards +x by hand at 5 units per second.
class Walker : public Component {
 public:
  void Update() override { transform().localPosition.x += 5.0f * Time::deltaTime; }
};

GameObject* MakeWalker() {
  GameObject* go = GameObject::Create("Walker");
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->fixedRotation = true;
  go->AddComponent<CircleCollider2D>()->radius = kRadius;
  go->AddComponent<Walker>();
  return go;
}

GameObject* MakeWall(const char* name, float x) {
  GameObject* wall = GameObject::Create(name);
  wall->transform().localPosition = {x, 0.0f, 0.0f};
  wall->AddComponent<BoxCollider2D>()->size = {0.5f, 4.0f};
  return wall;
}

TEST(PhysicsBodies, AWalkerMovedByHandStopsAtAWallAndAtAClosedDoorOnly) {
  TestHarness h;
  GameObject* walker = MakeWalker();
  // The door is a child collider of a frame object with a static body above it.
  GameObject* frame = GameObject::Create("DoorFrame");
  frame->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
  frame->transform().localPosition = {2.0f, 0.0f, 0.0f};
  GameObject* door = GameObject::Create("Door", &frame->transform());
  door->AddComponent<BoxCollider2D>()->size = {0.5f, 4.0f};
  MakeWall("Wall", 5.0f);

  auto* rb = walker->GetComponent<Rigidbody2D>();
  // The step puts the body back against the wall; the walker's own move of this frame has not
  // been stepped yet, so the transform may be one frame's move further on.
  constexpr float kFrameMove = 5.0f / 60.0f;
  h.Step(60);
  float doorFace = 2.0f - 0.25f - kRadius;
  EXPECT_NEAR(rb->position().x, doorFace, 0.01f);
  EXPECT_LE(walker->transform().position().x, doorFace + kFrameMove + 0.01f);
  EXPECT_NEAR(walker->transform().position().y, 0.0f, 1e-4f);

  // Opening slides the door away; the walker carries on to the wall and stops there.
  door->transform().localPosition.y = 10.0f;
  h.Step(60);
  EXPECT_NEAR(rb->position().x, 5.0f - 0.25f - kRadius, 0.01f);
  // A long move by hand is a jump, straight through the wall.
  walker->transform().SetPosition({8.0f, 0.0f, 0.0f});
  walker->GetComponent<Walker>()->SetEnabled(false);
  h.Step(2);
  EXPECT_NEAR(walker->transform().position().x, 8.0f, 1e-4f);
}

TEST(PhysicsBodies, HandMovesAddToTheBodysOwnVelocityWithoutChangingIt) {
  TestHarness h;
  GameObject* walker = MakeWalker();
  auto* rb = walker->GetComponent<Rigidbody2D>();
  rb->linearDamping = 0.0f;
  h.Step(10);
  EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
  rb->SetVelocity({0.0f, 2.0f});
  glm::vec3 p0 = walker->transform().position();
  h.Step(30);
  glm::vec3 moved = walker->transform().position() - p0;
  EXPECT_NEAR(moved.y, 1.0f, 1e-3f);
  EXPECT_NEAR(moved.x, 2.5f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);

  // With the default damping a shove dies away.
  rb->linearDamping = Rigidbody2D::kTopDownDampingPerSecond;
  walker->GetComponent<Walker>()->SetEnabled(false);
  h.Step(60);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST(PhysicsBodies, QueriesFilterByLayerAndTriggerAndFindTheNearestHit) {
  TestHarness h;
  GameObject* wall = MakeWall("Wall", 3.0f);
  wall->layer = 6;
  GameObject* near = MakeWall("Near", 2.0f);
  near->GetComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* tri = GameObject::Create("Triangle");
  tri->transform().localPosition = {-3.0f, 0.0f, 0.0f};
  tri->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {0, 1}};

  uint32_t walls = 1u << 6;
  EXPECT_EQ(Physics2D::OverlapCircle({2.9f, 0.0f}, 0.2f), wall->GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({2.9f, 0.0f}, 0.2f, {.layerMask = 1u}), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.1f, {.includeTriggers = false}), nullptr);
  EXPECT_NE(Physics2D::OverlapBox({2.5f, 1.0f}, {1.2f, 0.2f}, 0.0f), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({-2.8f, 0.2f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-2.2f, 0.9f}), nullptr);  // outside the slanted side
  // A concave outline is cut into pieces that leave its notch open.
  GameObject* ell = GameObject::Create("L");
  ell->transform().localPosition = {0.0f, -5.0f, 0.0f};
  ell->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_NE(Physics2D::OverlapPoint({1.8f, -4.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, -3.2f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, -3.5f}), nullptr);

  RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(hit.collider, near->GetComponent<BoxCollider2D>());
  hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, {.layerMask = walls});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f, {.layerMask = walls}));

  // A collider moved by hand is found where it is now, before any step.
  wall->transform().localPosition = {0.0f, 5.0f, 0.0f};
  EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 5.0f}, 0.1f), wall->GetComponent<BoxCollider2D>());
}

// Runs a change from inside its Update, once.
class ChangeInUpdate : public Component {
 public:
  std::function<void()> change;
  void Update() override {
    if (change) std::exchange(change, nullptr)();
  }
};

// A wall's placement and pieces are worked out once and kept while nothing on its way to the
// root and nothing of its own shape changes; every kind of change must still move it. The wall
// sits six levels deep (a room inside four empty levels of a street). Each case changes one
// thing, between frames or from inside an Update, then a ray along +x from the origin must meet
// the wall's near face where the change put it.
TEST(PhysicsBodies, AWallWithoutABodyFollowsEveryChangeUpItsChainAndToItsShape) {
  struct Walls {
    GameObject* street;
    GameObject* room;
    GameObject* wall;
    Collider2D* collider;
    GameObject* house;
  };
  struct Case {
    const char* change;
    std::function<void(Walls&)> apply;
    float faceX;
  };
  auto box = [](Walls& w) { return static_cast<BoxCollider2D*>(w.collider); };
  const Case cases[] = {
      {"nothing", [](Walls&) {}, 2.75f},
      {"the wall moves", [](Walls& w) { w.wall->transform().localPosition.x = 2.0f; }, 3.75f},
      {"its room moves", [](Walls& w) { w.room->transform().localPosition.x = 3.0f; }, 3.75f},
      {"the top of its chain moves", [](Walls& w) { w.street->transform().localPosition.x = 1.0f; }, 3.75f},
      {"its room grows", [](Walls& w) { w.room->transform().localScale = {2.0f, 2.0f, 1.0f}; }, 3.5f},
      {"its room turns",
       // The wall now stands at y = 1.
       [](Walls& w) { w.room->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f}); }, -1.0f},
      {"its size changes", [&](Walls& w) { box(w)->size = {1.5f, 4.0f}; }, 2.25f},
      {"its offset changes", [](Walls& w) { w.collider->offset = {0.5f, 0.0f}; }, 3.25f},
      {"its room goes into a moved house",
       [](Walls& w) { w.room->transform().SetParent(&w.house->transform(), false); }, 3.75f},
  };
  enum class When { BetweenFramesThenAStep, BetweenFramesThenAQuery, InsideAnUpdate };
  for (const Case& c : cases) {
    for (When when : {When::BetweenFramesThenAStep, When::BetweenFramesThenAQuery, When::InsideAnUpdate}) {
      SCOPED_TRACE(std::string(c.change) + (when == When::BetweenFramesThenAStep    ? ", between frames, seen by a step"
                                            : when == When::BetweenFramesThenAQuery ? ", between frames, seen by a query"
                                                                                    : ", inside an Update"));
      TestHarness h;
      Walls w{};
      w.house = GameObject::Create("House");
      w.house->transform().localPosition.x = 1.0f;
      w.street = GameObject::Create("Street");
      Transform* inner = &w.street->transform();
      for (int level = 0; level < 3; ++level) inner = &GameObject::Create("Level", inner)->transform();
      w.room = GameObject::Create("Room", inner);
      w.wall = GameObject::Create("Wall", &w.room->transform());
      w.wall->transform().localPosition = {1.0f, 0.0f, 0.0f};
      auto* wallBox = w.wall->AddComponent<BoxCollider2D>();
      wallBox->size = {0.5f, 4.0f};
      w.collider = wallBox;
      w.room->transform().localPosition = {2.0f, 0.0f, 0.0f};
      auto* changer = GameObject::Create("Changer")->AddComponent<ChangeInUpdate>();
      h.Step(2);  // placed, and kept
      if (when == When::InsideAnUpdate) {
        changer->change = [&] { c.apply(w); };
        h.Step();
      } else {
        c.apply(w);
        if (when == When::BetweenFramesThenAStep) h.Step();
      }
      RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
      if (c.faceX < 0.0f) {
        EXPECT_FALSE(hit);
      } else {
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.point.x, c.faceX, 1e-3f);
      }
    }
  }
}

// A circle's radius and a polygon's corners are its own shape too: a change to either, with
// nothing else changing, must rebuild it.
TEST(PhysicsBodies, CirclesAndPolygonsFollowChangesToTheirShape) {
  TestHarness h;
  GameObject* round = GameObject::Create("Round");
  round->transform().localPosition = {3.0f, 0.0f, 0.0f};
  auto* circle = round->AddComponent<CircleCollider2D>();
  circle->radius = 0.5f;
  GameObject* cornered = GameObject::Create("Cornered");
  cornered->transform().localPosition = {3.0f, 5.0f, 0.0f};
  auto* polygon = cornered->AddComponent<PolygonCollider2D>();
  polygon->points = {{-0.5f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {-0.5f, 1.0f}};
  auto faceX = [](float y) {
    RaycastHit2D hit = Physics2D::Raycast({0.0f, y}, {1.0f, 0.0f}, 10.0f);
    return hit ? hit.point.x : -1.0f;
  };
  h.Step(2);
  EXPECT_NEAR(faceX(0.0f), 2.5f, 1e-3f);
  EXPECT_NEAR(faceX(5.0f), 2.5f, 1e-3f);
  circle->radius = 1.0f;
  polygon->points[0].x = polygon->points[3].x = -1.5f;
  h.Step();
  EXPECT_NEAR(faceX(0.0f), 2.0f, 1e-3f);
  EXPECT_NEAR(faceX(5.0f), 1.5f, 1e-3f);
}

}  // namespace
}  // namespace hush
