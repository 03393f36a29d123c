#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace hush {

/// The result of one grid search: the turning cells, the exact grid length, and (for searches
/// made through a GridGraph) the smoothed world points an agent walks along.
struct GridPath {
  /// Start cell, every cell where the path changes direction, end cell.
  std::vector<glm::ivec2> corners;
  /// Length of the cell path in cells: 1 per straight step, sqrt(2) per diagonal step.
  double length = 0.0;
  /// True when the path ends on the requested goal cell; false when the goal was blocked or
  /// unreachable and the path ends at the reachable cell nearest to it.
  bool complete = false;
  /// World points after line-of-sight smoothing (filled by GridGraph::FindPath).
  std::vector<glm::vec2> points;

  /// Empties the path, keeping its storage for the next search.
  void Clear() {
    corners.clear();
    points.clear();
    length = 0.0;
    complete = false;
  }
};

}  // namespace hush
