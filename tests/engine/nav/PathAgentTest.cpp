#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

constexpr int kWallLayer = 8;

GameObject* MakeBox(const char* name, glm::vec2 at, glm::vec2 size, int layer = kWallLayer) {
  GameObject* go = GameObject::Create(name);
  go->layer = layer;
  go->transform().localPosition = glm::vec3(at, 0.0f);
  go->AddComponent<BoxCollider2D>()->size = size;
  return go;
}

// A 5 x 5 unit grid of 0.5-unit cells centred on the origin, with a wall 0.5 wide and 2.8 high
// standing at x = 0.
struct WallScene {
  GameObject* level = GameObject::Create("Level");
  GridGraph* grid = level->AddComponent<GridGraph>();
  GameObject* wall = MakeBox("Wall", {0.0f, 0.0f}, {0.5f, 2.8f});

  WallScene() {
    grid->width = 10;
    grid->depth = 10;
    grid->nodeSize = 0.5f;
    grid->collisionDiameter = 0.5f;
    grid->obstacleLayerMask = 1u << kWallLayer;
  }
};

// Counts trigger entries on its object.
class EnterCounter : public Component {
 public:
  int entries = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++entries; }
};

TEST(GridGraph, ScanBlocksExactlyTheCellsNearSolidObstacleColliders) {
  TestHarness h;
  WallScene s;
  GameObject* trigger = MakeBox("Trigger", {-1.75f, -1.75f}, {0.4f, 0.4f});
  trigger->GetComponent<BoxCollider2D>()->isTrigger = true;
  MakeBox("Furniture", {1.75f, 1.75f}, {0.4f, 0.4f}, 0);  // not an obstacle layer
  h.Step(1);                                              // the grid scans before its first frame
  ASSERT_TRUE(s.grid->isScanned());
  ASSERT_EQ(s.grid->nodes.size(), 100u);
  for (const GridNode& n : s.grid->nodes) {
    bool inWall = (n.x == 4 || n.x == 5) && n.y >= 2 && n.y <= 7;
    EXPECT_EQ(n.walkable, !inWall) << n.x << "," << n.y;
    EXPECT_EQ(n.index, n.y * 10 + n.x);
  }
  EXPECT_FLOAT_EQ(s.grid->nodes[0].position.x, -2.25f);
  EXPECT_FLOAT_EQ(s.grid->nodes[0].position.y, -2.25f);

  // Moving the wall changes nothing until the grid is scanned again.
  s.wall->transform().localPosition.x = 1.5f;
  EXPECT_FALSE(s.grid->GetNode({0.1f, 0.1f, 0.0f})->walkable);
  s.grid->Scan();
  EXPECT_TRUE(s.grid->GetNode({0.1f, 0.1f, 0.0f})->walkable);
  EXPECT_FALSE(s.grid->GetNode({1.6f, 0.1f, 0.0f})->walkable);

  const GridNode& node = s.grid->nodes[33];
  for (int i = 0; i < 50; ++i) {
    glm::vec3 p = s.grid->RandomPointOnNode(node);
    EXPECT_LE(std::abs(p.x - node.position.x), 0.25f);
    EXPECT_LE(std::abs(p.y - node.position.y), 0.25f);
  }
  const GridNode* nearest = s.grid->GetNearest({1.5f, 0.0f, 0.0f});
  ASSERT_NE(nearest, nullptr);
  EXPECT_TRUE(nearest->walkable);
  EXPECT_NEAR(std::abs(nearest->position.x - 1.5f), 0.75f, 1e-4f);
}

TEST(GridGraph, SmoothedPathGoesRoundTheWallAndEndsOnTheGoal) {
  TestHarness h;
  WallScene s;
  h.Step(1);
  GridPath path;
  ASSERT_TRUE(s.grid->FindPath({-1.5f, 0.1f, 0.0f}, {1.5f, -0.1f, 0.0f}, path));
  EXPECT_TRUE(path.complete);
  ASSERT_GE(path.points.size(), 3u);
  EXPECT_EQ(path.points.front(), glm::vec2(-1.5f, 0.1f));
  EXPECT_EQ(path.points.back(), glm::vec2(1.5f, -0.1f));
  float length = 0.0f;
  for (size_t i = 1; i < path.points.size(); ++i) {
    length += glm::distance(path.points[i - 1], path.points[i]);
    glm::vec2 a = (path.points[i - 1] + 2.5f) / 0.5f;
    glm::vec2 b = (path.points[i] + 2.5f) / 0.5f;
    EXPECT_TRUE(s.grid->search().HasLineOfSight(a, b));
  }
  // Round the end of the wall: no shorter than touching its corner, no longer than the cells.
  float viaCorner = 2.0f * glm::distance(glm::vec2(-1.5f, 0.0f), glm::vec2(0.0f, 1.65f));
  EXPECT_GE(length, viaCorner - 0.3f);
  EXPECT_LT(length, static_cast<float>(path.length) * 0.5f);
}

TEST(GridGraph, NoWalkableCellMeansNoPathAndNoCrash) {
  TestHarness h;
  WallScene s;
  MakeBox("Flood", {0.0f, 0.0f}, {10.0f, 10.0f});
  GameObject* agentObject = GameObject::Create("Agent");
  auto* agent = agentObject->AddComponent<PathAgent>();
  agent->destination = {1.0f, 1.0f, 0.0f};
  h.Step(3);
  EXPECT_TRUE(std::none_of(s.grid->nodes.begin(), s.grid->nodes.end(),
                           [](const GridNode& n) { return n.walkable; }));
  GridPath path;
  EXPECT_FALSE(s.grid->FindPath({0, 0, 0}, {1, 1, 0}, path));
  EXPECT_EQ(s.grid->GetNearest({0, 0, 0}), nullptr);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->reachedEndOfPath());
  EXPECT_EQ(agentObject->transform().position(), glm::vec3(0.0f));
}

struct AgentScene : WallScene {
  GameObject* marker = GameObject::Create("Marker");
  GameObject* agentObject = GameObject::Create("Agent");
  PathAgent* agent = agentObject->AddComponent<PathAgent>();
  DestinationSetter* setter = agentObject->AddComponent<DestinationSetter>();

  AgentScene() {
    agentObject->transform().localPosition = {-1.5f, 0.0f, 0.0f};
    auto* rb = agentObject->AddComponent<Rigidbody2D>();
    rb->fixedRotation = true;
    agentObject->AddComponent<CircleCollider2D>()->radius = 0.2f;
    agent->maxSpeed = 4.0f;
    agent->slowWhenNotFacingTarget = false;
    marker->transform().localPosition = {1.5f, 0.0f, 0.0f};
    setter->target = marker;
  }
};

// The agent outlives its setter (a companion that stops following): the setter's callback
// must go with it, or the next search calls into a destroyed component.
TEST(PathAgent, ADestroyedDestinationSetterLeavesNoCallbackOnItsAgent) {
  TestHarness h;
  AgentScene s;
  h.Step(2);
  ASSERT_EQ(s.agent->onSearchPath.Count(), 1u);
  Destroy(s.setter);
  h.Step();
  EXPECT_EQ(s.agent->onSearchPath.Count(), 0u);
  h.Step(30);  // searches go on without it
}

TEST(PathAgent, WalksRoundTheWallAndReportsBothConditionsOnArrival) {
  TestHarness h;
  AgentScene s;
  GameObject* zone = MakeBox("Zone", {1.5f, 0.0f}, {0.3f, 0.3f}, 0);
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  auto* counter = zone->AddComponent<EnterCounter>();

  int frames = 0;
  float fastest = 0.0f;
  glm::vec3 last = s.agentObject->transform().position();
  while (!s.agent->reachedEndOfPath() && frames < 600) {
    EXPECT_FALSE(s.agent->reachedDestination());
    h.Step(1);
    ++frames;
    glm::vec3 now = s.agentObject->transform().position();
    fastest = std::max(fastest, glm::distance(now, last) * 60.0f);
    last = now;
  }
  ASSERT_LT(frames, 600);
  EXPECT_TRUE(s.agent->reachedDestination());
  EXPECT_LE(fastest, 4.0f + 1e-3f);
  // Round the wall's end, at full speed all the way.
  float seconds = frames / 60.0f;
  EXPECT_GT(seconds, 2.0f * 2.2f / 4.0f);
  EXPECT_LT(seconds, 2.0f * 2.6f / 4.0f);
  EXPECT_GE(counter->entries, 1);  // contacts fire for a body the agent walks
  // It walks the last bit onto the marker and stands.
  h.Step(10);
  EXPECT_EQ(s.agent->velocity(), glm::vec3(0.0f));
  EXPECT_NEAR(glm::distance(s.agentObject->transform().position(), glm::vec3(1.5f, 0.0f, 0.0f)),
              0.0f, 1e-3f);

  // Moving the marker away makes the destination unreached at once.
  s.marker->transform().localPosition = {1.5f, 2.0f, 0.0f};
  h.Step(1);
  EXPECT_FALSE(s.agent->reachedDestination());
}

TEST(PathAgent, UnreachableDestinationEndsThePathAtTheNearestReachableCell) {
  TestHarness h;
  AgentScene s;
  // A closed pen round the marker.
  MakeBox("PenL", {1.0f, 0.0f}, {0.3f, 1.6f});
  MakeBox("PenR", {2.0f, 0.0f}, {0.3f, 1.6f});
  MakeBox("PenT", {1.5f, 0.8f}, {1.3f, 0.3f});
  MakeBox("PenB", {1.5f, -0.8f}, {1.3f, 0.3f});
  ASSERT_TRUE(h.StepUntil([&] { return s.agent->reachedEndOfPath(); }, 600));
  EXPECT_FALSE(s.agent->path().complete);
  EXPECT_FALSE(s.agent->reachedDestination());
  glm::vec3 p = s.agentObject->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(p), glm::vec2(1.5f, 0.0f)), 1.6f);
  EXPECT_GT(glm::distance(glm::vec2(p), glm::vec2(1.5f, 0.0f)), 0.9f);
}

TEST(PathAgent, StopFlagDisablingAndImmediateSearch) {
  TestHarness h;
  AgentScene s;
  h.Step(10);
  glm::vec3 p = s.agentObject->transform().position();
  s.agent->isStopped = true;
  h.Step(10);
  EXPECT_EQ(s.agentObject->transform().position(), p);
  EXPECT_EQ(s.agent->velocity(), glm::vec3(0.0f));
  s.agent->isStopped = false;
  s.agent->SetEnabled(false);
  h.Step(10);
  EXPECT_EQ(s.agentObject->transform().position(), p);
  s.agent->SetEnabled(true);
  h.Step(1);
  EXPECT_NE(s.agentObject->transform().position(), p);

  // With automatic searches off, a new marker position is taken only on request, and then at
  // once (the setter refreshes the destination first).
  s.agent->canSearch = false;
  s.marker->transform().localPosition = {-2.0f, -2.0f, 0.0f};
  h.Step(60);
  EXPECT_GT(glm::distance(s.agent->path().points.back(), glm::vec2(-2.0f, -2.0f)), 1.0f);
  s.agent->SearchPath();
  EXPECT_EQ(s.agent->path().points.back(), glm::vec2(-2.0f, -2.0f));
  EXPECT_FALSE(s.agent->reachedEndOfPath());
}

}  // namespace
}  // namespace hush
