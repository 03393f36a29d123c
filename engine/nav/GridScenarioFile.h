#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace hush {

/// A benchmark scenario file: queries on one map with their optimal path lengths.
class GridScenarioFile {
 public:
  /// One query line.
  struct Entry {
    int bucket = 0;
    std::string mapName;
    int mapWidth = 0;
    int mapHeight = 0;
    glm::ivec2 start{0};
    glm::ivec2 goal{0};
    double optimalLength = 0.0;
    /// Half a unit in the last decimal the file printed: files round their lengths to as few
    /// as two decimals, so a correct length may differ from the printed one by this much.
    double lengthRounding = 0.0;
  };

  /// Reads a scenario file; on a bad file logs one error line naming the file and returns false.
  static bool Load(const std::string& path, GridScenarioFile& out);
  /// Parses scenario text; `name` is only used in the error line.
  static bool Parse(const std::string& text, const std::string& name, GridScenarioFile& out);

  /// Queries in file order.
  std::vector<Entry> entries;
};

}  // namespace hush
