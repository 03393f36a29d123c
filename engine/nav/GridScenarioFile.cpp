/*
 * Reads benchmark queries from text into a list of entries, all or nothing. Load pulls the whole
 * file into memory and hands it to Parse, which takes a version line first and then one query per
 * line. The first bad line is logged with its number and empties the result, so a caller never
 * sees a partial list.
 */
#include "engine/nav/GridScenarioFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace hush {

bool GridScenarioFile::Load(const std::string& path, GridScenarioFile& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(path + ": cannot open the scenario file");
    out = GridScenarioFile{};
    return false;
  }
  std::ostringstream text;
  // An empty file yields an empty string, which Parse then rejects for lacking a version line.
  text << file.rdbuf();
  return Parse(text.str(), path, out);
}

bool GridScenarioFile::Parse(const std::string& text, const std::string& name,
                             GridScenarioFile& out) {
  out = GridScenarioFile{};
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  bool sawVersion = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    // The file is opened in binary mode, so CRLF endings keep their '\r'; left in, it would make a
    // blank line look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::istringstream fields(line);
    if (!sawVersion) {
      std::string key;
      double version = 0.0;
      fields >> key >> version;
      if (key != "version" || fields.fail()) {
        Log::Error(name + ": line " + std::to_string(lineNumber) +
                   ": expected 'version 1' as the first line");
        out = GridScenarioFile{};
        return false;
      }
      sawVersion = true;
      continue;
    }
    Entry e;
    std::string length;
    // Once one extraction fails the later ones do nothing, so a single check covers all nine
    // fields. The length stays text because its printed decimals are counted below.
    fields >> e.bucket >> e.mapName >> e.mapWidth >> e.mapHeight >> e.start.x >> e.start.y >>
        e.goal.x >> e.goal.y >> length;
    if (!fields.fail()) {
      std::istringstream number(length);
      number >> e.optimalLength;
      if (number.fail()) fields.setstate(std::ios::failbit);
      size_t dot = length.find('.');
      int decimals = dot == std::string::npos ? 0 : static_cast<int>(length.size() - dot - 1);
      // "12.34" has two decimals and gives 0.005; "12" has none and gives 0.5.
      e.lengthRounding = 0.5 * std::pow(10.0, -decimals);
    }
    // These tests also reject a zero or negative map size, since no cell fits in it.
    bool inside = e.start.x >= 0 && e.start.y >= 0 && e.goal.x >= 0 && e.goal.y >= 0 &&
                  e.start.x < e.mapWidth && e.goal.x < e.mapWidth && e.start.y < e.mapHeight &&
                  e.goal.y < e.mapHeight;
    if (fields.fail() || !inside || e.optimalLength < 0.0) {
      Log::Error(name + ": line " + std::to_string(lineNumber) +
                 ": expected bucket, map, width, height, start x, start y, goal x, goal y and "
                 "length, with both cells inside the map");
      out = GridScenarioFile{};
      return false;
    }
    out.entries.push_back(std::move(e));
  }
  // Entries are added only after a version line, so out is still empty here.
  if (!sawVersion) {
    Log::Error(name + ": expected 'version 1' as the first line");
    return false;
  }
  return true;
}

}  // namespace hush
