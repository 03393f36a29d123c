#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace hush {

/// Which walkable cells of a padded grid reach each other, as a label per cell. A diagonal step
/// needs both cells beside it open, so 8-connected reachability is 4-connected reachability.
///
/// After a full labelling, cells that open or shut are taken in one by one: an opened cell joins
/// the labels round it, and a shut cell floods outwards from its neighbours, all at once, only
/// until every piece but one has been seen whole. A door that shuts between two rooms costs a
/// flood of the smaller side, never of the level.
class GridComponents {
 public:
  /// Labels every cell of a padded walkable array (1 = walkable, the one-cell border blocked).
  void Rebuild(const std::vector<uint8_t>& walk, int paddedWidth);
  /// The label of a cell's component, or -1 for a blocked cell: two cells reach each other
  /// exactly when their labels are equal. Labels change when cells change.
  int32_t Of(int node) const { return label_[node] < 0 ? -1 : Find(label_[node]); }
  /// Takes in cells that turned blocked and cells that turned walkable since the last Rebuild
  /// or Update; `walk` already holds their new values.
  void Update(const std::vector<uint8_t>& walk, std::span<const int> blocked, std::span<const int> opened);

 private:
  // One of the floods that race outwards from the neighbours of shut cells; `cells` is both
  // what it has seen and, from `head` on, what it has still to look round.
  struct Flood {
    std::vector<int> cells;
    size_t head = 0;
  };

  int32_t Find(int32_t label) const;
  int32_t NewLabel();
  int FindFlood(int flood);
  // Gives every piece the shut cells cut out of one component but the last one a label of
  // its own. `seeds` are the walkable neighbours of those cells.
  void Split(std::span<const int> seeds);

  int paddedWidth_ = 2;
  std::vector<int32_t> label_;          // per padded cell; -1 for blocked cells
  mutable std::vector<int32_t> parent_;  // per label: a union-find forest over labels
  std::vector<uint32_t> seen_;          // per cell: the split that last reached it
  std::vector<int32_t> seenBy_;         // per cell: the flood that reached it
  uint32_t splitStamp_ = 0;
  std::vector<Flood> floods_;
  std::vector<int> floodGroup_;  // union-find over floods that met
  std::vector<size_t> waiting_;  // per group root: cells its floods have still to look round
  std::vector<std::pair<int32_t, int>> seeds_;
  std::vector<int> stack_;
};

}  // namespace hush
