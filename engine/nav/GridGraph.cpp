/*
 * Turns a rectangle of the physics world into walkable cells and answers node and path queries on
 * them. Scan fills the node array and the search grid, and SetWalkable later changes both
 * together. Path queries turn world points into cell units, where cell (x, y) spans x to x + 1,
 * search there and turn the result back into world points.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace hush {

namespace {

// Enabled grids in the order they were enabled; the last is the active one.
std::vector<GridGraph*>& EnabledGrids() {
  static std::vector<GridGraph*> grids;
  return grids;
}

}  // namespace

GridGraph* GridGraph::Active() {
  auto& grids = EnabledGrids();
  // The list keeps enabling order, so when the newest grid is disabled the one enabled before it
  // becomes active again.
  return grids.empty() ? nullptr : grids.back();
}

void GridGraph::OnEnable() {
  EnabledGrids().push_back(this);
}

void GridGraph::OnDisable() {
  std::erase(EnabledGrids(), this);
}

void GridGraph::Start() {
  if (!scanned_) Scan();
}

glm::vec2 GridGraph::Origin() const {
  // Gives the bottom-left corner: with the object at (0, 0), no center offset and 64 x 64 cells of
  // 0.5, it is (-16, -16).
  return transform().position2D() + center - 0.5f * glm::vec2(width, depth) * nodeSize;
}

glm::vec2 GridGraph::ToCells(glm::vec3 world) const {
  return (glm::vec2(world) - Origin()) / nodeSize;
}

glm::vec3 GridGraph::ToWorld(glm::vec2 cells, float z) const {
  return glm::vec3(Origin() + cells * nodeSize, z);
}

void GridGraph::Scan() {
  // The negated test on nodeSize also rejects NaN, which `nodeSize <= 0` would let through.
  if (width <= 0 || depth <= 0 || width > kMaxGridSideCells || depth > kMaxGridSideCells ||
      !(nodeSize > 0.0f)) {
    Log::Error(gameObject()->name + ": grid size " + std::to_string(width) + " x " +
               std::to_string(depth) + " of " + std::to_string(nodeSize) +
               " units: expected 1 to " + std::to_string(kMaxGridSideCells) +
               " cells each way and a positive cell size");
    nodes.clear();
    search_.Resize(0, 0);
    // A refused size still counts as scanned, so Start does not try again and log a second error.
    scanned_ = true;
    return;
  }
  nodes.assign(static_cast<size_t>(width) * depth, GridNode{});
  search_.Resize(width, depth);
  float z = transform().position().z;
  float radius = 0.5f * std::max(collisionDiameter, 0.0f);
  QueryFilter2D filter{.layerMask = obstacleLayerMask, .includeTriggers = false};
  PhysicsWorld::QueryBatch batch(PhysicsWorld::Get());
  for (int y = 0; y < depth; ++y) {
    for (int x = 0; x < width; ++x) {
      GridNode& n = nodes[static_cast<size_t>(y) * width + x];
      n.x = x;
      n.y = y;
      n.index = y * width + x;
      n.position = ToWorld(glm::vec2(x + 0.5f, y + 0.5f), z);
      n.walkable = Physics2D::OverlapCircle(glm::vec2(n.position), radius, filter) == nullptr;
      search_.SetWalkable(x, y, n.walkable);
    }
  }
  scanned_ = true;
}

void GridGraph::SetWalkable(int x, int y, bool walkable) {
  if (x < 0 || y < 0 || x >= width || y >= depth || nodes.empty()) return;
  nodes[static_cast<size_t>(y) * width + x].walkable = walkable;
  search_.SetWalkable(x, y, walkable);
}

glm::vec3 GridGraph::RandomPointOnNode(const GridNode& node) const {
  float half = 0.5f * nodeSize;
  return node.position + glm::vec3(Random::Range(-half, half), Random::Range(-half, half), 0.0f);
}

const GridNode* GridGraph::GetNode(glm::vec3 point) const {
  glm::vec2 c = ToCells(point);
  // Floor, not a plain cast: a point at -0.3 cells must give -1 and be refused, where truncation
  // would place it in column 0.
  int x = static_cast<int>(std::floor(c.x));
  int y = static_cast<int>(std::floor(c.y));
  if (nodes.empty() || x < 0 || y < 0 || x >= width || y >= depth) return nullptr;
  return &nodes[static_cast<size_t>(y) * width + x];
}

const GridNode* GridGraph::GetNearest(glm::vec3 point) const {
  if (nodes.empty()) return nullptr;
  glm::ivec2 c = search_.NearestWalkable(ToCells(point));
  // A negative column means the search found no walkable cell.
  if (c.x < 0) return nullptr;
  return &nodes[static_cast<size_t>(c.y) * width + c.x];
}

bool GridGraph::FindPath(glm::vec3 start, glm::vec3 goal, GridPath& out) {
  out.Clear();
  if (nodes.empty()) return false;
  glm::vec2 s = ToCells(start);
  glm::vec2 g = ToCells(goal);
  glm::ivec2 startCell(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
  glm::ivec2 goalCell(static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y)));
  if (!search_.FindPath(startCell, goalCell, out)) return false;
  // Walk from where the agent stands, through the cell centres, to the goal itself; lines of
  // sight then drop every point that is not needed.
  scratch_.clear();
  scratch_.push_back(s);
  for (glm::ivec2 c : out.corners) scratch_.push_back(glm::vec2(c) + 0.5f);
  // An incomplete path has no way to the goal, so its last point stays the centre of the last cell
  // found.
  if (out.complete) scratch_.push_back(g);
  search_.Smooth(scratch_, smoothed_);
  for (glm::vec2 p : smoothed_) out.points.push_back(glm::vec2(ToWorld(p, 0.0f)));
  // The ends are the caller's own points, not their round trip through cell units.
  out.points.front() = glm::vec2(start);
  if (out.complete) out.points.back() = glm::vec2(goal);
  return true;
}

}  // namespace hush
