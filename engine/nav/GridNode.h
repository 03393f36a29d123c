#pragma once
#include <glm/vec3.hpp>

namespace hush {

/// One cell of a GridGraph.
struct GridNode {
  /// Column, from the grid's left edge.
  int x = 0;
  /// Row, from the grid's bottom edge.
  int y = 0;
  /// Index in GridGraph::nodes (y * width + x).
  int index = 0;
  /// World position of the cell's centre.
  glm::vec3 position{0.0f};
  /// Whether agents may walk through the cell.
  bool walkable = false;
};

}  // namespace hush
