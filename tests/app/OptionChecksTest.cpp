/*
 * Pins how option text is judged. Numbers and seeds must parse as a whole or be refused with the
 * output left alone, a data folder is made usable or described as a problem, and outside text is
 * quoted. The number checks run over tables, the folder check on real files in the temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/OptionChecks.h"

namespace {

TEST(OptionChecks, NumbersPastTheirRangeAreRefusedNotSaturated) {
  const struct {
    const char* text;
    bool ok;
    long long value;
  } frames[] = {
      {"0", true, 0},          {"600", true, 600},        {"+600", true, 600},
      {"20736000", true, OptionChecks::kMaxFrames},
      {"20736001", false, 0},  {"-1", false, 0},          {"99999999999999999999999", false, 0},
      {"", false, 0},          {"12abc", false, 0},       {" 5", false, 0},
      {"+-5", false, 0},       {"0x10", false, 0},
  };
  for (const auto& c : frames) {
    // No row expects -7, so finding it afterwards proves that a refused text left the output
    // unwritten.
    long long got = -7;
    EXPECT_EQ(OptionChecks::ParseWhole(c.text, 0, OptionChecks::kMaxFrames, got), c.ok) << c.text;
    EXPECT_EQ(got, c.ok ? c.value : -7) << c.text;
  }
  // Seeds may run from -2^63 to 2^64 - 1. Negative ones wrap modulo 2^64, so -2^63 becomes 2^63;
  // one step past either end is refused.
  const struct {
    const char* text;
    bool ok;
    uint64_t value;
  } seeds[] = {
      {"42", true, 42},
      {"18446744073709551615", true, UINT64_MAX},
      {"-1", true, UINT64_MAX},  // negative seeds wrap, as they always did
      {"-9223372036854775808", true, 1ull << 63},
      {"18446744073709551616", false, 0},
      {"-9223372036854775809", false, 0},
      {"99999999999999999999999", false, 0},
      {"seven", false, 0},
  };
  for (const auto& c : seeds) {
    uint64_t got = 7;
    EXPECT_EQ(OptionChecks::ParseSeed(c.text, got), c.ok) << c.text;
    EXPECT_EQ(got, c.ok ? c.value : 7u) << c.text;
  }
}

TEST(OptionChecks, DataDirMustBeAFolderWeCanUse) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto base = std::filesystem::temp_directory_path() / ("hush-options-" + std::to_string(::getpid()));
  std::filesystem::create_directories(base);
  std::ofstream(base / "file") << "x";
  // A missing folder is not a problem: the check itself creates it, parents included.
  EXPECT_EQ(OptionChecks::DataDirProblem((base / "new" / "deeper").string()), "");
  EXPECT_TRUE(std::filesystem::is_directory(base / "new" / "deeper"));
  EXPECT_NE(OptionChecks::DataDirProblem("").find("empty"), std::string::npos);
  EXPECT_NE(OptionChecks::DataDirProblem((base / "file").string()).find("cannot be used"), std::string::npos);
  // Nothing can be created below a regular file, so this path fails in its parent.
  EXPECT_NE(OptionChecks::DataDirProblem((base / "file" / "below").string()).find("cannot be used"), std::string::npos);
  std::filesystem::remove_all(base);
}

TEST(OptionChecks, OutsideTextInErrorLinesIsQuotedAndEscaped) {
  // The escape byte must come out as the four visible characters \x1b.
  EXPECT_EQ(OptionChecks::Quote("--x\x1b[2J"), "\"--x\\x1b[2J\"");
}

}  // namespace
