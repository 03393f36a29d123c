#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hush {

class GridSearch;

/// A grid map in the plain-text benchmark format: a header (`type`, `height`, `width`, `map`)
/// then one line of characters per row. '.', 'G' and 'S' are passable; '@', 'O', 'T' and 'W'
/// are blocked.
class GridMapFile {
 public:
  /// Reads a map file; on a bad file logs one error line naming the file and returns false.
  static bool Load(const std::string& path, GridMapFile& out);
  /// Parses map text; `name` is only used in the error line.
  static bool Parse(const std::string& text, const std::string& name, GridMapFile& out);

  /// Whether a cell is passable; x is the column, y the row from the top, cells outside are not.
  bool IsPassable(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && passable[y * width + x] != 0;
  }
  /// Fills a search grid with this map, row y of the file becoming cell row y.
  void CopyTo(GridSearch& search) const;

  /// Columns.
  int width = 0;
  /// Rows.
  int height = 0;
  /// One byte per cell, row-major from the top-left; 1 = passable.
  std::vector<uint8_t> passable;
};

}  // namespace hush
