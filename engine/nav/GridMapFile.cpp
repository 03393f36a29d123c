/*
 * Reads text grid maps strictly into one byte per cell. Load takes in the whole file and hands it
 * to Parse, which accepts header lines in any order up to `map`, checks that none is missing, then
 * reads one line per row. A text that Parse refuses leaves the output empty, and CopyTo carries a
 * parsed map into a search grid.
 */
#include "engine/nav/GridMapFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/nav/GridSearch.h"

namespace hush {

namespace {

// Returns false so that a caller can log and give up in one statement.
bool Fail(const std::string& name, const std::string& what) {
  Log::Error(name + ": " + what);
  return false;
}

}  // namespace

bool GridMapFile::Load(const std::string& path, GridMapFile& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(path, "cannot open the map file");
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, out);
}

bool GridMapFile::Parse(const std::string& text, const std::string& name, GridMapFile& out) {
  out = GridMapFile{};
  std::istringstream in(text);
  std::string line;
  int width = -1;
  int height = -1;
  bool sawType = false;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // The stream is split at '\n' only, so text with "\r\n" endings leaves a '\r' that would end
    // up in the words or cells.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    // Leaves the stream at the first map row, which the row loop below reads next.
    if (key == "map") break;
    if (key == "type") {
      std::string type;
      words >> type;
      if (type != "octile") return Fail(name, "header 'type': expected octile, got '" + type + "'");
      sawType = true;
    } else if (key == "height" || key == "width") {
      int value = -1;
      if (!(words >> value) || value <= 0 || value > kMaxGridSideCells) {
        return Fail(name, "header '" + key + "': expected a whole number from 1 to " +
                              std::to_string(kMaxGridSideCells));
      }
      (key == "height" ? height : width) = value;
    } else {
      return Fail(name, "line " + std::to_string(lineNumber) +
                            ": expected a header line (type, height, width or map), got '" + line +
                            "'");
    }
  }
  // Text that ends without a `map` line also gets here; if its header is whole, the row loop then
  // reports 0 rows found.
  if (!sawType) return Fail(name, "header 'type': missing, expected 'type octile'");
  if (width < 0 || height < 0) return Fail(name, "header: expected both 'height' and 'width'");

  out.width = width;
  out.height = height;
  out.passable.assign(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    if (!std::getline(in, line)) {
      out = GridMapFile{};
      return Fail(name,
                  "map: expected " + std::to_string(height) + " rows, found " + std::to_string(y));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank line counts as a row here and fails as too short, while characters past the width
    // are ignored.
    if (static_cast<int>(line.size()) < width) {
      out = GridMapFile{};
      return Fail(name, "map row " + std::to_string(y) + ": expected " + std::to_string(width) +
                            " characters, found " + std::to_string(line.size()));
    }
    for (int x = 0; x < width; ++x) {
      char c = line[x];
      if (c == '.' || c == 'G' || c == 'S') {
        // Row-major: with width 4, column 1 of row 2 is byte 2 * 4 + 1 = 9.
        out.passable[static_cast<size_t>(y) * width + x] = 1;
      } else if (c != '@' && c != 'O' && c != 'T' && c != 'W') {
        out = GridMapFile{};
        return Fail(name, "map row " + std::to_string(y) + " column " + std::to_string(x) +
                              ": expected one of . G S @ O T W, got '" + std::string(1, c) + "'");
      }
    }
  }
  return true;
}

void GridMapFile::CopyTo(GridSearch& search) const {
  search.Resize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) search.SetWalkable(x, y, IsPassable(x, y));
  }
}

}  // namespace hush
