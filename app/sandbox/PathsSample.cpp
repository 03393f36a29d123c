// Sandbox sample: path-finding. A walker on a grid scanned from the walls of a small maze heads
// for the flag; a tap or click on the floor moves the flag there, and the dots show the
// smoothed path it takes. Left alone, it picks a random walkable cell once it arrives.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace hush::paths_sample {
namespace {
using namespace SampleKit;

constexpr glm::vec2 kArea{40.0f, 0.0f};
constexpr int kFloorTilesX = 16;
constexpr int kFloorTilesY = 10;
constexpr float kCellUnits = 0.5f;
constexpr float kViewHalfHeightUnits = 5.5f;
constexpr int kPathDots = 48;
constexpr float kDotSpacingUnits = 0.35f;
constexpr float kIdleSecondsBeforeWandering = 1.0f;
constexpr uint32_t kWallColour = 0x4a4458ff;

struct WallSpec {
  glm::vec2 at, size;
};
// The maze, relative to the area's centre: an outer frame and a serpentine of inner walls
// whose gaps are wide enough for the walker.
constexpr WallSpec kWalls[] = {
    {{0.0f, 4.75f}, {16.0f, 0.5f}}, {{0.0f, -4.75f}, {16.0f, 0.5f}}, {{-7.75f, 0.0f}, {0.5f, 9.0f}},
    {{7.75f, 0.0f}, {0.5f, 9.0f}},  {{-4.0f, 1.75f}, {0.5f, 5.5f}},  {{0.0f, -1.75f}, {0.5f, 5.5f}},
    {{4.0f, 1.75f}, {0.5f, 5.5f}},  {{-2.6f, 2.0f}, {2.25f, 0.5f}},  {{6.5f, -2.0f}, {2.0f, 0.5f}},
};

/// Moves the flag to a tap on the floor, lays the path dots along the walker's path, and sends
/// the walker somewhere random when it has stood at its goal for a moment.
class PathsDirector : public Component {
 public:
  Ref<GridGraph> grid;
  Ref<PathAgent> walker;
  Ref<GameObject> flag;
  std::vector<Ref<GameObject>> dots;

  void Update() override {
    if (!grid || !walker || !flag) return;
    if (Camera* view = Camera::main(); view && Input::PointerPressedThisFrame()) {
      glm::vec3 at = view->ScreenToWorldPoint(Input::PointerPosition());
      const GridNode* node = grid->GetNode(at);
      if (node && node->walkable) MoveFlag(at);
    }
    idleSeconds_ = walker->reachedEndOfPath() ? idleSeconds_ + Time::deltaTime : 0.0f;
    if (idleSeconds_ > kIdleSecondsBeforeWandering && grid->isScanned()) {
      const auto& nodes = grid->nodes;
      const GridNode& n =
          nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))];
      if (n.walkable) MoveFlag(grid->RandomPointOnNode(n));
    }
    LayDots();
  }

 private:
  void MoveFlag(glm::vec3 at) {
    flag->transform().localPosition = {at.x, at.y, 0.0f};
    walker->SearchPath();
    idleSeconds_ = 0.0f;
  }
  // Dots every kDotSpacingUnits along what is left of the path, from the walker on.
  void LayDots() {
    const std::vector<glm::vec2>& points = walker->path().points;
    glm::vec2 from = walker->transform().position2D();
    size_t next = 0;
    // Skip the points already passed: the first one still ahead is the nearest ahead of the walker.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      glm::vec2 a = points[i], b = points[i + 1], ab = b - a;
      float len2 = ab.x * ab.x + ab.y * ab.y;
      float t = len2 > 0.0f
                    ? std::clamp(((from.x - a.x) * ab.x + (from.y - a.y) * ab.y) / len2, 0.0f, 1.0f)
                    : 0.0f;
      glm::vec2 q = a + ab * t, d = q - from;
      if (d.x * d.x + d.y * d.y < best) {
        best = d.x * d.x + d.y * d.y;
        next = i + 1;
      }
    }
    size_t shown = 0;
    glm::vec2 at = from;
    float carry = kDotSpacingUnits;
    for (size_t i = next; i < points.size() && shown < dots.size(); ++i) {
      glm::vec2 seg = points[i] - at;
      float len = std::sqrt(seg.x * seg.x + seg.y * seg.y);
      float walked = carry;
      while (walked <= len && shown < dots.size()) {
        glm::vec2 p = at + seg * (walked / len);
        dots[shown]->transform().localPosition = {p.x, p.y, 0.0f};
        dots[shown++]->SetActive(true);
        walked += kDotSpacingUnits;
      }
      carry = walked - len;
      at = points[i];
    }
    for (; shown < dots.size(); ++shown) dots[shown]->SetActive(false);
  }

  float idleSeconds_ = 0.0f;
};

void Build() {
  GameObject* floor = Floor("Paths Floor", kArea, kFloorTilesX, kFloorTilesY);
  for (const WallSpec& w : kWalls) {
    GameObject* wall = GameObject::Create("Maze Wall");
    wall->transform().localPosition = {kArea.x + w.at.x, kArea.y + w.at.y, 0.0f};
    wall->AddComponent<BoxCollider2D>()->size = w.size;
    auto* sr = wall->AddComponent<SpriteRenderer>(SquareSprite(kWallColour, 1.0f));
    sr->size = w.size;
    sr->sortingOrder = 1;
  }

  auto* grid = floor->AddComponent<GridGraph>();
  grid->width = static_cast<int>(kFloorTilesX / kCellUnits);
  grid->depth = static_cast<int>(kFloorTilesY / kCellUnits);
  grid->nodeSize = kCellUnits;
  grid->collisionDiameter = 0.5f;

  GameObject* flag =
      SpriteObject("Flag", kArea + glm::vec2(6.0f, 3.5f), DiskSprite(0xe84b4b, 0.5f), 4);
  GameObject* walker =
      SpriteObject("Path Walker", kArea + glm::vec2(-6.5f, -3.5f), DiskSprite(0x2fb5a8, 0.7f), 5);
  auto* agent = walker->AddComponent<PathAgent>();
  agent->maxSpeed = 3.0f;
  agent->graph = grid;
  walker->AddComponent<DestinationSetter>()->target = flag;
  Focus(&floor->transform(), kViewHalfHeightUnits);

  auto* director = floor->AddComponent<PathsDirector>();
  director->grid = grid;
  director->walker = agent;
  director->flag = flag;
  for (int i = 0; i < kPathDots; ++i) {
    director->dots.emplace_back(SpriteObject("Path Dot", kArea, DiskSprite(0xffe14d, 0.16f), 3));
  }
}

}  // namespace
}  // namespace hush::paths_sample

HUSH_SANDBOX_SAMPLE(paths, 50, hush::paths_sample::Build)
