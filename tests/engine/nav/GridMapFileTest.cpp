/*
 * Checks the map and scenario readers from both sides: fixture files that must load, and broken
 * input that must be refused. The good map is copied into a GridSearch, which then has to
 * reproduce the path length stored with each scenario, so reader and search are tested against
 * each other. Broken text goes straight to Parse, without touching the disk, and each failure must
 * log exactly one error.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/GridMapFile.h"
#include "engine/nav/GridScenarioFile.h"
#include "engine/nav/GridSearch.h"

namespace hush {
namespace {

const std::string kDir = std::string(HUSH_FIXTURES_DIR) + "/nav/";

TEST(GridMapFile, ReadsAMapAndItsScenariosAndTheirLengthsHold) {
  GridMapFile map;
  ASSERT_TRUE(GridMapFile::Load(kDir + "tiny.map", map));
  EXPECT_EQ(map.width, 7);
  EXPECT_EQ(map.height, 3);
  EXPECT_TRUE(map.IsPassable(0, 2));   // 'G'
  EXPECT_TRUE(map.IsPassable(6, 2));   // 'S'
  EXPECT_FALSE(map.IsPassable(2, 2));  // 'T'
  EXPECT_FALSE(map.IsPassable(3, 1));
  // Columns run from 0 to 6 here, so x = 7 is outside the map and must read as blocked.
  EXPECT_FALSE(map.IsPassable(7, 0));

  GridScenarioFile scen;
  ASSERT_TRUE(GridScenarioFile::Load(kDir + "tiny.map.scen", scen));
  // Asserted, not just expected, because entries[1] is read next.
  ASSERT_EQ(scen.entries.size(), 2u);
  const auto& e = scen.entries[1];
  EXPECT_EQ(e.bucket, 1);
  EXPECT_EQ(e.mapName, "tiny.map");
  EXPECT_EQ(e.start, glm::ivec2(0, 0));
  EXPECT_EQ(e.goal, glm::ivec2(6, 0));
  EXPECT_DOUBLE_EQ(e.optimalLength, 6.0);
  EXPECT_DOUBLE_EQ(e.lengthRounding, 0.005);

  GridSearch search;
  map.CopyTo(search);
  GridPath path;
  for (const auto& q : scen.entries) {
    ASSERT_TRUE(search.FindPath(q.start, q.goal, path));
    // Far tighter than the 0.005 rounding above, so a fixture length cut to two decimals, such as
    // 1.41 for one diagonal step, would fail.
    EXPECT_NEAR(path.length, q.optimalLength, 1e-9);
  }
}

TEST(GridMapFile, BadFilesFailWithOneErrorLineNamingWhatWasExpected) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case maps[] = {
      {"type hex\nheight 1\nwidth 1\nmap\n.\n", "expected octile"},
      {"type octile\nheight 2\nwidth 2\nmap\n..\n", "expected 2 rows"},
      {"type octile\nheight 1\nwidth 3\nmap\n..\n", "expected 3 characters"},
      {"type octile\nheight 1\nwidth 2\nmap\n.x\n", "got 'x'"},
      {"type octile\nheight 99999\nwidth 2\nmap\n", "'height'"},
      {"type octile\nwidth 2\nmap\n..\n", "both 'height' and 'width'"},
      {"", "missing"},
  };
  for (const Case& c : maps) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, so the count of one covers this parse alone.
    LogCapture log;
    GridMapFile map;
    EXPECT_FALSE(GridMapFile::Parse(c.text, "broken.map", map));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.map"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
    // The 'x' case has a valid width of 2 before its bad cell, yet none of it may remain in the
    // output.
    EXPECT_EQ(map.width, 0);
  }
  const char* scenarios[] = {
      "0\tm.map\t4\t4\t0\t0\t1\t1\t1.4\n",              // no version line
      "version 1\n0\tm.map\t4\t4\t0\t0\t1\n",           // too few fields
      "version 1\n0\tm.map\t4\t4\t0\t0\t9\t1\t1.4\n",   // goal outside the map
      "version 1\n0\tm.map\t4\t4\t0\t0\t1\t1\tlong\n",  // length not a number
  };
  for (const char* text : scenarios) {
    SCOPED_TRACE(text);
    LogCapture log;
    GridScenarioFile scen;
    EXPECT_FALSE(GridScenarioFile::Parse(text, "broken.scen", scen));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.scen"));
    EXPECT_TRUE(scen.entries.empty());
  }
  LogCapture log;
  GridMapFile map;
  EXPECT_FALSE(GridMapFile::Load(kDir + "missing.map", map));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace hush
