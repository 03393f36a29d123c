#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/GridNode.h"
#include "engine/nav/GridPath.h"
#include "engine/nav/GridSearch.h"
#include "engine/physics/LayerMask.h"

namespace hush {

/// A level's walkable grid: a rectangle of square cells centred on the object (plus `center`;
/// the object's rotation and scale are ignored), scanned from the physics world. A cell is walkable when no solid collider on the obstacle
/// layers overlaps a circle of `collisionDiameter` at its centre. Scans itself before its first
/// frame; Scan() again after the level changes.
class GridGraph : public Component {
 public:
  /// Cells across (x).
  int width = 64;
  /// Cells up (y).
  int depth = 64;
  /// Side of a cell, in world units.
  float nodeSize = 0.5f;
  /// Centre of the rectangle relative to the object's position, in world units.
  glm::vec2 center{0.0f};
  /// Diameter of the circle tested at each cell centre, in world units: about an agent's width.
  float collisionDiameter = 0.5f;
  /// Layers whose solid colliders block cells.
  uint32_t obstacleLayerMask = LayerMask::kEverything;
  /// Every cell, row by row from the bottom-left (index = y * width + x).
  std::vector<GridNode> nodes;

  /// The most recently enabled grid, or null.
  static GridGraph* Active();

  /// Rebuilds the node array and tests every cell against the physics world.
  void Scan();
  /// Marks one cell walkable or blocked (a door that opens), keeping the search in step.
  void SetWalkable(int x, int y, bool walkable);
  /// Whether Scan has run since the grid's size last changed.
  bool isScanned() const { return scanned_; }

  /// A uniformly random point inside a node's cell (at the node's height).
  glm::vec3 RandomPointOnNode(const GridNode& node) const;
  /// The node whose cell contains the point, or null outside the grid.
  const GridNode* GetNode(glm::vec3 point) const;
  /// The walkable node nearest to the point, or null when no node is walkable.
  const GridNode* GetNearest(glm::vec3 point) const;

  /// A shortest path on the grid from start to goal, smoothed by straight lines of sight, as
  /// world (x, y) points in out.points from the start itself. Ends at the goal when it is
  /// reachable, else at the centre of the reachable cell nearest to it (out.complete false).
  /// Returns false, with an empty path, when no cell is walkable.
  bool FindPath(glm::vec3 start, glm::vec3 goal, GridPath& out);

  /// The shortest-path search behind this grid (cell units).
  GridSearch& search() { return search_; }

  /// Becomes the active grid.
  void OnEnable() override;
  /// Stops being a candidate for the active grid.
  void OnDisable() override;
  /// Scans, unless Scan was already called.
  void Start() override;

 private:
  glm::vec2 Origin() const;
  glm::vec2 ToCells(glm::vec3 world) const;
  glm::vec3 ToWorld(glm::vec2 cells, float z) const;

  GridSearch search_;
  std::vector<glm::vec2> scratch_;  // reused by every FindPath
  std::vector<glm::vec2> smoothed_;
  bool scanned_ = false;
};

}  // namespace hush
