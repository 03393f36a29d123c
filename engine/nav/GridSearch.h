#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/nav/GridComponents.h"
#include "engine/nav/GridOpenList.h"
#include "engine/nav/GridPath.h"

namespace hush {

/// The widest grid side, in cells, that a level or a grid file may ask for: bigger than any map we
/// ship or benchmark, and it stops a mistyped size or a corrupt header from asking for gigabytes.
inline constexpr int kMaxGridSideCells = 4096;

/// Shortest paths on a rectangle of square cells: 8-connected, a diagonal step only when both
/// cells beside it are walkable, 1 per straight step and sqrt(2) per diagonal step.
///
/// Searches only stop where a shortest path may turn (ends of walls, and the goal's row and
/// column); how far each cell may jump in each direction is tabled, so a query touches few nodes
/// and walks no cells. The table and the component labels are built once; after that, cells
/// that change (a door that opens or shuts) are worked into both around those cells at the next
/// query, with the same result as building them afresh. Every buffer is kept between queries:
/// after the first queries on a grid, a search allocates nothing.
///
/// Cell coordinates run from (0, 0) to (width - 1, height - 1). Points in cell units put cell
/// (x, y) on the square [x, x + 1) x [y, y + 1).
class GridSearch {
 public:
  /// Makes a grid of width x height cells, all blocked.
  void Resize(int width, int height);
  /// Width in cells.
  int Width() const { return width_; }
  /// Height in cells.
  int Height() const { return height_; }
  /// Marks one cell walkable or blocked; cells outside the grid are ignored. Cheap: the tables
  /// follow at the next query, around the cells that changed.
  void SetWalkable(int x, int y, bool walkable);
  /// Whether a cell is walkable; cells outside the grid are blocked.
  bool IsWalkable(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && walk_[Index(x, y)] != 0;
  }
  /// Number of walkable cells.
  int WalkableCount() const { return walkableCount_; }

  /// Finds a shortest path from start to goal and writes it to out; returns false (and an
  /// empty path) only when there is no walkable cell to start from. A blocked start is moved
  /// to the nearest walkable cell; a blocked or unreachable goal is replaced by the reachable
  /// cell nearest to it, and out.complete tells which happened.
  bool FindPath(glm::ivec2 start, glm::ivec2 goal, GridPath& out);

  /// Whether two walkable cells are joined by some path.
  bool AreConnected(glm::ivec2 a, glm::ivec2 b);
  /// The walkable cell whose centre is nearest to a point in cell units, or (-1, -1) when no
  /// cell is walkable.
  glm::ivec2 NearestWalkable(glm::vec2 point) const;
  /// Whether the straight segment between two points in cell units crosses only walkable
  /// cells (passing exactly through a cell corner needs both cells beside it walkable).
  bool HasLineOfSight(glm::vec2 from, glm::vec2 to) const;
  /// Drops every point of a polyline (cell units) that a straight line of sight can skip.
  void Smooth(const std::vector<glm::vec2>& in, std::vector<glm::vec2>& out) const;

  /// Nodes expanded by the last FindPath, for tuning and tests.
  int LastExpanded() const { return lastExpanded_; }

 private:
  // Per cell: how far a search may jump in each of the eight directions (east, west, south,
  // north, then the diagonals +x+y, -x+y, +x-y, -x-y; a positive value is the distance to the
  // next jump point, zero or a negative value -k means k open cells and then a wall), and the
  // search's own state. Both in one 32-byte record, so expanding a node reads the line that
  // pushing it already brought in, and the search reads no other per-cell array. `mark` holds, from the top, the search that last touched
  // the node (19 bits), whether it is closed, the turns a straight arrival may take from here
  // (two bits per straight direction: towards the lower and the higher row or column), and the
  // direction of the jump that reached it (dx + 1 and dy + 1, two bits each; both 1 at the
  // start). Blocked cells hold zeros, so a table brought up to date equals one built afresh.
  struct alignas(32) Node {
    int16_t jump[8];
    double g;
    int32_t parent;
    uint32_t mark;
  };
  static constexpr int kTurnShift = 4;
  static constexpr uint32_t kTurnMask = 0xFFu << kTurnShift;
  static constexpr uint32_t kClosedBit = 1u << 12;
  static constexpr int kStampShift = 13;
  static constexpr uint32_t kMaxStamp = (1u << (32 - kStampShift)) - 1;
  // A cell changed since the tables were last brought up to date, with its value then.
  struct PendingCell {
    int32_t node;
    bool wasWalkable;
  };

  int Index(int x, int y) const { return (y + 1) * paddedWidth_ + (x + 1); }
  int JumpStraight(int node, int x, int y, int dx, int dy) const;
  uint32_t Turns(int node) const;
  int16_t JumpFrom(int node, int direction) const;
  void BuildTables();
  void UpdateTables();
  void UpdateJumps(const std::vector<int>& changed);
  void Propagate(int direction, std::vector<int>* changedOut);
  void SyncTables();
  void Push(int node, int x, int y, double g, int parent, int dx, int dy);
  void RunSearch(int startNode, int goalNode);
  glm::ivec2 NearestInComponent(glm::vec2 point, int32_t component) const;
  void BeginStamp();

  int width_ = 0;
  int height_ = 0;
  int paddedWidth_ = 2;
  int paddedHeight_ = 2;
  int walkableCount_ = 0;
  std::vector<uint8_t> walk_;  // padded, 1 = walkable; the one-cell border is blocked
  std::vector<Node> nodes_;    // padded
  bool tablesDirty_ = true;    // the jump table and the components need building afresh
  std::vector<PendingCell> pending_;
  std::vector<uint8_t> isPending_;  // per padded cell

  // Open nodes, keyed by f above and then the larger g first: keys in single precision keep
  // an entry at 16 bytes, exact costs live in Node.
  GridOpenList open_;
  uint32_t stamp_ = 0;
  int goalX_ = -1;  // padded goal cell during a search
  int goalY_ = -1;
  int lastExpanded_ = 0;

  GridComponents components_;

  // Bringing the jump table up to date: the cells whose values may change, taken in the order
  // a full build would visit them (a larger key first), each at most once per pass.
  std::vector<std::pair<int, int>> queue_;
  std::vector<uint32_t> queued_;  // per padded cell: the pass that last queued it
  uint32_t pass_ = 0;
  std::vector<int> blocked_;
  std::vector<int> opened_;
  std::vector<int> changed_;
  std::vector<int> seeds_;
  std::vector<int> turnChanged_;
  std::vector<int> straightChanged_[4];
};

}  // namespace hush
