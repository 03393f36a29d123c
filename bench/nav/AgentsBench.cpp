/*
 * Measures the cost of an engine frame while many agents walk between random points of a square of
 * rooms. MedianAgentFrameMicros puts up the walls, scans a grid over them and then spawns the
 * agents on walkable nodes, so that order matters. Each agent has its own marker, which is the
 * target of its DestinationSetter and which its Wanderer moves as the frames run. The first frames
 * go untimed, and the median of the timed ones is returned.
 */
#include "bench/nav/AgentsBench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace hush {

namespace {

// A layer index, not a mask: the grid gets 1u << 8, so a wall must carry this layer to be scanned
// as an obstacle.
constexpr int kWallLayer = 8;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
// At 1/60 s a frame this is 15 simulated seconds, more than two full legs of 5.5 s.
constexpr int kTimedFrames = 900;
// Four by four rooms of 8 units, a door 1.5 units wide in every inner wall.
constexpr int kRooms = 4;
constexpr float kRoomUnits = 8.0f;
constexpr float kWallUnits = 0.4f;
constexpr float kDoorUnits = 1.5f;
// Companions wander in legs of at most 5.5 s; agents here do the same.
constexpr float kLegSeconds = 5.5f;

// Sends its marker to a random walkable point whenever the agent arrives or a leg runs out,
// as a wandering companion does.
class Wanderer : public Component {
 public:
  Ref<GameObject> marker;
  Ref<PathAgent> agent;
  // Starting at zero makes the first Update choose a point at once.
  float timer = 0.0f;

  void Update() override {
    timer -= Time::deltaTime;
    PathAgent* a = agent.Get();
    GridGraph* grid = GridGraph::Active();
    if (!a || !grid || grid->nodes.empty()) return;
    if (timer > 0.0f && !a->reachedDestination()) return;
    timer = kLegSeconds;
    const GridNode* node = nullptr;
    // The tries are bounded so a grid with few walkable nodes cannot hold up the frame; if all of
    // them miss, the last node drawn is used.
    for (int pick = 0; pick < 151; ++pick) {
      node = &grid->nodes[Random::Range(0, static_cast<int>(grid->nodes.size()))];
      if (node->walkable) break;
    }
    marker->transform().SetPosition(grid->RandomPointOnNode(*node));
  }
};

void Wall(glm::vec2 center, glm::vec2 size) {
  GameObject* go = GameObject::Create("Wall");
  go->layer = kWallLayer;
  go->transform().localPosition = glm::vec3(center, 0.0f);
  go->AddComponent<BoxCollider2D>()->size = size;
}

void BuildRooms() {
  float side = kRooms * kRoomUnits;
  float half = side * 0.5f;
  // Outer walls.
  Wall({0.0f, -half}, {side, kWallUnits});
  Wall({0.0f, half}, {side, kWallUnits});
  Wall({-half, 0.0f}, {kWallUnits, side});
  Wall({half, 0.0f}, {kWallUnits, side});
  // Inner walls, each room side cut by a door in its middle.
  for (int i = 1; i < kRooms; ++i) {
    // The square spans -16 to 16, so the inner walls stand at -8, 0 and 8.
    float at = -half + i * kRoomUnits;
    for (int r = 0; r < kRooms; ++r) {
      float from = -half + r * kRoomUnits;
      // (8 - 1.5) / 2 = 3.25 units on each side of a door: the room from -16 to -8 has its door
      // from -12.75 to -11.25.
      float piece = 0.5f * (kRoomUnits - kDoorUnits);
      Wall({at, from + 0.5f * piece}, {kWallUnits, piece});
      Wall({at, from + kRoomUnits - 0.5f * piece}, {kWallUnits, piece});
      Wall({from + 0.5f * piece, at}, {piece, kWallUnits});
      Wall({from + kRoomUnits - 0.5f * piece, at}, {piece, kWallUnits});
    }
  }
}

}  // namespace

double MedianAgentFrameMicros(int agents, bool withBodies) {
  Engine engine;
  // Reseeding on each call starts the runs with and without bodies from the same random state.
  Random::InitState(42);
  BuildRooms();
  GameObject* level = GameObject::Create("Level");
  auto* grid = level->AddComponent<GridGraph>();
  // 32 units / 0.5 = 64 nodes a side, which covers the rooms exactly.
  grid->width = grid->depth = static_cast<int>(kRooms * kRoomUnits / 0.5f);
  grid->nodeSize = 0.5f;
  grid->collisionDiameter = 0.5f;
  grid->obstacleLayerMask = 1u << kWallLayer;
  grid->Scan();

  for (int i = 0; i < agents; ++i) {
    GameObject* marker = GameObject::Create("Marker");
    GameObject* go = GameObject::Create("Agent");
    const GridNode* node = nullptr;
    do {
      node = &grid->nodes[Random::Range(0, static_cast<int>(grid->nodes.size()))];
    } while (!node->walkable);
    go->transform().localPosition = node->position;
    if (withBodies) {
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->fixedRotation = true;
      go->AddComponent<CircleCollider2D>()->radius = 0.25f;
    }
    auto* agent = go->AddComponent<PathAgent>();
    agent->maxSpeed = 6.0f;
    agent->slowWhenNotFacingTarget = false;
    go->AddComponent<DestinationSetter>()->target = marker;
    auto* wanderer = go->AddComponent<Wanderer>();
    wanderer->marker = marker;
    wanderer->agent = agent;
  }

  // Every agent asks for its first path as the frames begin, so that burst falls outside the
  // timing.
  for (int f = 0; f < kWarmUpFrames; ++f) engine.Step(kFrameSeconds);
  std::vector<double> micros;
  micros.reserve(kTimedFrames);
  for (int f = 0; f < kTimedFrames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(kFrameSeconds);
    auto t1 = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(micros.begin(), micros.end());
  return micros[micros.size() / 2];
}

}  // namespace hush
