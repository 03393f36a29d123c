/*
 * Keeps two searches over one grid: all_ holds every walkable cell, wide_ the cells whose four
 * side neighbours are walkable too. Learn fills both and NoteDoorway opens further cells in them.
 * Plan turns a cell path into world points, which Heading then follows by moving next_ forward.
 * Distance shares the path_ buffer with Plan but leaves the planned points alone.
 */
#include "app/bot/WalkPlanner.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/nav/GridGraph.h"

void WalkPlanner::Clear() {
  // A width of 0 is what makes Ready() false, so planning and queries that check it give up until
  // the next Learn.
  width_ = height_ = 0;
  walkable_.clear();
  all_.Resize(0, 0);
  wide_.Resize(0, 0);
  Stop();
}

void WalkPlanner::Learn(const hush::GridGraph& grid) {
  std::vector<uint8_t> cells(static_cast<size_t>(grid.width) * grid.depth, 0);
  for (const hush::GridNode& n : grid.nodes) {
    // Cells no node speaks for stay 0, that is blocked, and an index outside the grid is ignored.
    if (n.index >= 0 && static_cast<size_t>(n.index) < cells.size()) cells[n.index] = n.walkable ? 1 : 0;
  }
  glm::vec2 origin(0.0f);
  // Node positions are cell centres, so the corner lies half a cell back: a first node at (0.25,
  // 0.25) with cells of 0.5 gives an origin of (0, 0).
  if (!grid.nodes.empty()) origin = glm::vec2(grid.nodes[0].position) - glm::vec2(0.5f * grid.nodeSize);
  Learn(grid.width, grid.depth, grid.nodeSize, origin, cells);
}

void WalkPlanner::Learn(int width, int height, float cellUnits, glm::vec2 origin, const std::vector<uint8_t>& walkable) {
  Stop();
  width_ = width;
  height_ = height;
  cellUnits_ = cellUnits;
  origin_ = origin;
  walkable_ = walkable;
  // A list that is too short is padded with blocked cells, which keeps the row-by-row indexing
  // below in range.
  walkable_.resize(static_cast<size_t>(width) * height, 0);
  all_.Resize(width, height);
  wide_.Resize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) all_.SetWalkable(x, y, walkable_[static_cast<size_t>(y) * width + x] != 0);
  }
  // This needs a second pass: Wide reads the neighbours to the right and above from all_, which
  // must be complete by then.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) wide_.SetWalkable(x, y, Wide(x, y));
  }
}

bool WalkPlanner::Wide(int x, int y) const {
  return all_.IsWalkable(x, y) && all_.IsWalkable(x - 1, y) && all_.IsWalkable(x + 1, y) && all_.IsWalkable(x, y - 1) &&
         all_.IsWalkable(x, y + 1);
}

void WalkPlanner::SetWalkable(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || all_.IsWalkable(x, y)) return;
  walkable_[static_cast<size_t>(y) * width_ + x] = 1;
  all_.SetWalkable(x, y, true);
  // Opening a cell can change the clearance of itself and its four side neighbours only. Diagonal
  // cells are left out because Wide does not look at them.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (std::abs(dx) + std::abs(dy) <= 1) wide_.SetWalkable(x + dx, y + dy, Wide(x + dx, y + dy));
    }
  }
}

void WalkPlanner::NoteDoorway(glm::vec2 center, glm::vec2 axis, glm::vec2 halfSize) {
  if (!Ready()) return;
  glm::vec2 ax = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec2(1.0f, 0.0f);
  glm::vec2 ay(-ax.y, ax.x);
  // Half the opening's diagonal plus one cell bounds the rectangle at any angle. With halfSize
  // (0.3, 0.4) and cells of 0.5 the reach is 1.0.
  float reach = glm::length(halfSize) + cellUnits_;
  glm::ivec2 lo = Cell(center - glm::vec2(reach));
  glm::ivec2 hi = Cell(center + glm::vec2(reach));
  for (int y = lo.y; y <= hi.y; ++y) {
    for (int x = lo.x; x <= hi.x; ++x) {
      glm::vec2 c = ToWorld(glm::vec2(x + 0.5f, y + 0.5f)) - center;
      // A cell is opened when its centre lies inside the turned rectangle, measured along the
      // door's own two axes.
      if (std::abs(glm::dot(c, ax)) <= halfSize.x && std::abs(glm::dot(c, ay)) <= halfSize.y) SetWalkable(x, y);
    }
  }
}

glm::ivec2 WalkPlanner::Cell(glm::vec2 world) const {
  glm::vec2 c = ToCells(world);
  // Floor, not a plain cast: -0.3 must become cell -1, as a cast would put it in cell 0.
  return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y))};
}

bool WalkPlanner::Plan(glm::vec2 from, glm::vec2 to) {
  Stop();
  if (!Ready() || all_.WalkableCount() == 0) return false;
  glm::ivec2 a = Cell(from), b = Cell(to);
  // The clear cells first; where they do not lead to the goal, any walkable cell.
  hush::GridSearch* search = &wide_;
  // A partial path over the clear cells is not good enough here, whereas the fallback below
  // accepts one and reports it through Complete().
  bool found = wide_.WalkableCount() > 0 && wide_.FindPath(a, b, path_) && path_.complete;
  if (!found) {
    search = &all_;
    if (!all_.FindPath(a, b, path_)) return false;
  }
  complete_ = path_.complete;
  corners_.clear();
  for (glm::ivec2 c : path_.corners) corners_.push_back(glm::vec2(c) + 0.5f);
  // Smoothing uses the grid that found the path, so a narrow way is not judged by the clear cells
  // it had to leave.
  search->Smooth(corners_, smoothed_);
  points_.clear();
  for (glm::vec2 c : smoothed_) points_.push_back(ToWorld(c));
  // The last point is a cell centre until now. With origin 0 and cells of 0.5, a goal of (1.2,
  // 0.9) would otherwise end at (1.25, 0.75).
  if (complete_ && !points_.empty()) points_.back() = to;
  // Point 0 is where the path starts, so heading for it could send the walker backwards; it is
  // used only when it is the sole point.
  next_ = points_.size() > 1 ? 1 : 0;
  return true;
}

glm::vec2 WalkPlanner::Heading(glm::vec2 position) {
  while (Walking()) {
    bool last = next_ + 1 >= points_.size();
    // The end must be met twice as closely as a point on the way: 0.15 units instead of 0.3.
    if (glm::length(points_[next_] - position) > (last ? 0.5f * kReachUnits : kReachUnits)) break;
    ++next_;
  }
  // A later point in plain sight along clear cells is walked to straight.
  while (next_ + 1 < points_.size() && wide_.HasLineOfSight(ToCells(position), ToCells(points_[next_ + 1]))) ++next_;
  if (!Walking()) return glm::vec2(0.0f);
  glm::vec2 d = points_[next_] - position;
  float length = glm::length(d);
  return length > 1e-5f ? d / length : glm::vec2(0.0f);
}

// Measures from next_ without moving it on, so the figure follows the progress made by Heading.
float WalkPlanner::Remaining(glm::vec2 position) const {
  if (!Walking()) return 0.0f;
  float total = glm::length(points_[next_] - position);
  for (size_t i = next_ + 1; i < points_.size(); ++i) total += glm::length(points_[i] - points_[i - 1]);
  return total;
}

float WalkPlanner::Distance(glm::vec2 from, glm::vec2 to) {
  if (!Ready()) return -1.0f;
  if (!all_.FindPath(Cell(from), Cell(to), path_) || !path_.complete) return -1.0f;
  // The path length is in cells: 12 cells of 0.5 units are 6 units.
  return static_cast<float>(path_.length) * cellUnits_;
}

bool WalkPlanner::IsWalkable(glm::vec2 point) const {
  glm::ivec2 c = Cell(point);
  return all_.IsWalkable(c.x, c.y);
}

std::optional<glm::vec2> WalkPlanner::NearestWalkable(glm::vec2 point) const {
  if (!Ready()) return std::nullopt;
  glm::ivec2 c = all_.NearestWalkable(ToCells(point));
  // A negative x is the search's answer for no cell found.
  if (c.x < 0) return std::nullopt;
  return ToWorld(glm::vec2(c) + 0.5f);
}

bool WalkPlanner::InSight(glm::vec2 from, glm::vec2 to) const {
  return Ready() && all_.HasLineOfSight(ToCells(from), ToCells(to));
}
