#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/nav/GridPath.h"
#include "engine/nav/GridSearch.h"

namespace hush {
class GameObject;
class GridGraph;
}  // namespace hush

/// The automatic player's own walk: a copy of the level's path-finding grid, in which the
/// doorways it has seen count as passages (a shut door is opened on the way), searched for a
/// way to a point and followed leg by leg. It prefers cells a body's width clear of walls, so
/// the walk does not scrape round corners, and falls back to every walkable cell where only a
/// narrow way leads.
class WalkPlanner {
 public:
  /// How close (units) a walk point must be before the next one is taken.
  static constexpr float kReachUnits = 0.3f;

  /// Takes the level's grid as the map of where one can walk.
  void Learn(const hush::GridGraph& grid);
  /// Takes a grid of cells directly (tests): origin is the bottom-left corner in world units.
  void Learn(int width, int height, float cellUnits, glm::vec2 origin, const std::vector<uint8_t>& walkable);
  /// Forgets the level.
  void Clear();
  /// Whether a grid was learnt.
  bool Ready() const { return width_ > 0; }

  /// A doorway seen at a door: the cells of its opening count as walkable from now on. The
  /// opening is the rectangle `halfSize` either side of `center` along the door's own axes
  /// (`axis` is its unit x axis in the world).
  void NoteDoorway(glm::vec2 center, glm::vec2 axis, glm::vec2 halfSize);

  /// Plans a walk from a point to another; false when the grid has no walkable cell.
  bool Plan(glm::vec2 from, glm::vec2 to);
  /// Whether a walk is planned and not yet walked to its end.
  bool Walking() const { return !points_.empty() && next_ < points_.size(); }
  /// Whether the planned walk ends at the point asked for (false: as near as one can get).
  bool Complete() const { return complete_; }
  /// Where the planned walk ends.
  glm::vec2 End() const { return points_.empty() ? glm::vec2(0.0f) : points_.back(); }
  /// The walk's points from the start, in world units.
  const std::vector<glm::vec2>& Points() const { return points_; }
  /// The next point the walk heads for.
  glm::vec2 NextPoint() const { return Walking() ? points_[next_] : End(); }
  /// The unit direction to go in from `position` (zero once the walk's end is reached); takes
  /// the next point when the current one is reached or a later one is in plain sight.
  glm::vec2 Heading(glm::vec2 position);
  /// Length (units) of what is left of the walk from `position`.
  float Remaining(glm::vec2 position) const;
  /// Drops the planned walk.
  void Stop() { points_.clear(); next_ = 0; }

  /// Length (units) of the shortest walk between two points, or a negative value when the
  /// second cannot be reached.
  float Distance(glm::vec2 from, glm::vec2 to);
  /// Whether a point lies on a walkable cell.
  bool IsWalkable(glm::vec2 point) const;
  /// The walkable cell centre nearest to a point.
  std::optional<glm::vec2> NearestWalkable(glm::vec2 point) const;
  /// Whether the straight line between two points crosses only walkable cells.
  bool InSight(glm::vec2 from, glm::vec2 to) const;

 private:
  glm::vec2 ToCells(glm::vec2 world) const { return (world - origin_) / cellUnits_; }
  glm::vec2 ToWorld(glm::vec2 cells) const { return origin_ + cells * cellUnits_; }
  glm::ivec2 Cell(glm::vec2 world) const;
  void SetWalkable(int x, int y);
  bool Wide(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  float cellUnits_ = 0.5f;
  glm::vec2 origin_{0.0f};
  std::vector<uint8_t> walkable_;
  // Every walkable cell, and the ones clear of walls on all four sides.
  hush::GridSearch all_;
  hush::GridSearch wide_;
  hush::GridPath path_;
  std::vector<glm::vec2> corners_;
  std::vector<glm::vec2> smoothed_;
  std::vector<glm::vec2> points_;
  size_t next_ = 0;
  bool complete_ = false;
};
