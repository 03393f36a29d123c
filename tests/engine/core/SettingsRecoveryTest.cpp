// The store under hostile disks and files: failing saves, wrong-typed or unreadable files,
// damaged files in quick succession. Disk failures a root-run CI cannot make for real (a
// read-only folder, a full disk, a permission denied) come through the store's fault hook.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/core/TextFiles.h"

using namespace hush;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
  }
  return out;
}

// Removes the fault hook whatever a test does.
struct FaultScope {
  explicit FaultScope(Settings::FaultHook hook) { Settings::SetFaultHook(std::move(hook)); }
  ~FaultScope() { Settings::SetFaultHook(nullptr); }
};

// A save that cannot be written, for each way a device refuses it.
struct SaveFailure {
  const char* what;
  const char* operation;  // the file-system step that fails
  int error;
};

constexpr SaveFailure kSaveFailures[] = {
    {"full disk", "write", ENOSPC},
    {"read-only folder", "create", EROFS},
    {"rename refused", "rename", EACCES},
};

// 600 frames at 60 Hz and at 1 Hz: the retry delay counts time, not frames.
TEST(SettingsRecoveryTest, FailingSaveLogsOncePerCauseRetriesLessAndLessOftenAndKeepsTheValues) {
  for (const SaveFailure& f : kSaveFailures) {
    for (float delta : {1.0f / 60.0f, 1.0f}) {
      SCOPED_TRACE(std::string(f.what) + " at delta " + std::to_string(delta));
      TestHarness h({.fixedDelta = delta});
      int failing = f.error;
      std::vector<int64_t> attempts;
      FaultScope fault([&](std::string_view op, const fs::path&) {
        if (op == "create") attempts.push_back(h.clockTicks());
        return op == f.operation ? failing : 0;
      });
      Settings::SetInt("Data_coin_value", 500);
      h.Step(600);
      EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << "one line for one cause";
      EXPECT_EQ(ErrorLinesWith(h.log(), "could not save"), 1);
      EXPECT_TRUE(Settings::IsDirty());
      EXPECT_EQ(Settings::GetInt("Data_coin_value"), 0 + 500) << "the value stays in memory";
      // Retries come after 1, 2, 4... seconds, never more than a minute apart.
      ASSERT_GE(attempts.size(), 3u);
      EXPECT_LE(attempts.size(), delta < 0.5f ? 5u : 16u) << "once a frame would be 600";
      for (size_t i = 2; i < attempts.size(); ++i) {
        const int64_t gap = attempts[i] - attempts[i - 1];
        EXPECT_GE(gap, attempts[i - 1] - attempts[i - 2]) << "the delay only grows";
        EXPECT_LE(gap, 61 * LocalClock::kTicksPerSecond);
      }

      // The same cause again adds no line; a new cause adds one.
      Settings::SetInt("Data_crystal_value", 7);
      h.Step(120);
      EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
      failing = f.error == ENOSPC ? EIO : ENOSPC;
      const size_t before = attempts.size();
      h.engine().NotifyApplicationPause(true);
      EXPECT_EQ(attempts.size(), before + 1) << "a pause retries at once, whatever the delay";
      EXPECT_EQ(h.log().Count(LogLevel::Error), 2);

      // When the disk mends, the next retry saves everything and says so once.
      failing = 0;
      h.StepSeconds(61);
      EXPECT_FALSE(Settings::IsDirty());
      EXPECT_TRUE(h.log().Contains(LogLevel::Info, "again after"));
      h.Restart();
      EXPECT_EQ(Settings::GetInt("Data_coin_value"), 500);
      EXPECT_EQ(Settings::GetInt("Data_crystal_value"), 7);
      EXPECT_EQ(h.log().Count(LogLevel::Error), 2);
    }
  }
}

// A data folder that cannot be made (here: a file stands in its place) is reported at once,
// not later as a missing file, and its saves fail quietly after that one line.
TEST(SettingsRecoveryTest, DataFolderThatCannotBeCreatedIsReportedOnceAndValuesStayInMemory) {
  TestHarness h({.fixedDelta = 1.0f});
  Settings::Close();
  const fs::path file = h.settingsDir() / "not-a-folder";
  WriteText(file, "x");
  for (const fs::path& dir : {file, file / "below"}) {
    SCOPED_TRACE(dir.string());
    h.log().Clear();
    EXPECT_FALSE(Settings::Open(dir));
    ASSERT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "cannot create the data folder " + dir.string()));
    Settings::SetInt("Data_coin_value", 3);
    h.Step(100);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), 3);
    Settings::Close();
  }
  EXPECT_EQ(ReadText(file), "x");
}

// A value of the wrong kind once cost the value and, after two saves, the backup too. Each
// row is a main file whose coins are damaged while the backup holds 500.
TEST(SettingsRecoveryTest, WrongTypedValueKeepsTheFileAsideAndTheBackupFillsIn) {
  const struct {
    const char* coins;
    bool keptAside;
  } cases[] = {
      {"500.0", false},  // whole: read as 500
      {"true", true},   {"null", true}, {"{\"v\": 500}", true}, {"[500]", true}, {"500.5", true},
      {"18446744073709551515", true},  // once wrapped to -101
      {"-2147483649", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    TestHarness h;
    Settings::SetInt("Data_coin_value", 500);
    Settings::SetInt("IsMusic", 1);
    ASSERT_TRUE(Settings::Save());
    ASSERT_TRUE(Settings::Save());  // the backup holds 500 as well
    Settings::Close();
    const std::string damaged =
        std::string("{\"Data_coin_value\": ") + c.coins + ", \"IsMusic\": 0, \"Data_score_value\": 9}";
    WriteText(h.settingsDir() / "settings.json", damaged);
    Settings::Open(h.settingsDir());
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), 500);
    EXPECT_EQ(Settings::GetInt("IsMusic", 1), 0) << "what the file still held is kept";
    EXPECT_EQ(Settings::GetInt("Data_score_value"), 9);
    // The game saves twice in its first frames: neither save may cost the backup.
    h.Step();
    Settings::SetInt("IsVfx", 0);
    h.Step();
    std::map<std::string, Settings::Value> backup;
    std::string error;
    ASSERT_EQ(Settings::ReadFile(h.settingsDir() / "settings.json.bak", backup, error), Settings::FileState::Clean);
    EXPECT_EQ(std::get<int>(backup["Data_coin_value"]), 500);
    const auto aside = AsideFiles(h.settingsDir());
    if (c.keptAside) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(ReadText(aside[0]), damaged) << "the damaged file is kept as it was";
      EXPECT_TRUE(h.log().Contains(LogLevel::Error, "field Data_coin_value: expected a whole number from "
                                                    "-2147483648 to 2147483647 or a string, got"));
    } else {
      EXPECT_TRUE(aside.empty());
      EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
    }
    h.Restart();
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), 500);
    EXPECT_EQ(Settings::GetInt("IsMusic", 1), 0);
  }
}

// Damaged files in the same second once shared one aside name, the second replacing the first.
TEST(SettingsRecoveryTest, DamagedFilesInOneSecondAreEachKeptUnderTheirOwnName) {
  TestHarness h;
  Settings::Close();
  for (int i = 0; i < 3; ++i) {
    WriteText(h.settingsDir() / "settings.json", "{\"torn " + std::to_string(i));
    Settings::Open(h.settingsDir());
    Settings::Close();
  }
  const auto aside = AsideFiles(h.settingsDir());
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> texts;
  for (const fs::path& p : aside) texts.push_back(ReadText(p));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"{\"torn 0", "{\"torn 1", "{\"torn 2"}));
}

// A file the store may not read is intact, not corrupt: it stays where it is, untouched, and
// the run goes on in memory from the backup or from defaults, with one line saying why.
TEST(SettingsRecoveryTest, UnreadableFileIsLeftAloneAndTheRunPlaysOnInMemory) {
  const char* kMain = "{\"Data_coin_value\": 500}";
  const char* kBackup = "{\"Data_coin_value\": 450}";
  const struct {
    const char* what;
    bool folderInPlace;  // else: permission denied through the hook
    bool backup;
    int coins;
  } cases[] = {
      {"permission denied, no backup", false, false, 0},
      {"permission denied, backup", false, true, 450},
      {"a folder where the file belongs", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestHarness h;
    Settings::Close();
    const fs::path main = h.settingsDir() / "settings.json";
    if (c.folderInPlace) {
      fs::create_directory(main);
    } else {
      WriteText(main, kMain);
    }
    if (c.backup) WriteText(h.settingsDir() / "settings.json.bak", kBackup);
    {
      FaultScope fault([&](std::string_view op, const fs::path& p) {
        return op == "read" && p == main && !c.folderInPlace ? EACCES : 0;
      });
      Settings::Open(h.settingsDir());
      EXPECT_EQ(Settings::GetInt("Data_coin_value"), c.coins);
      EXPECT_FALSE(Settings::IsWritable());
      ASSERT_EQ(h.log().Count(LogLevel::Error), 1);
      EXPECT_TRUE(h.log().Contains(LogLevel::Error, "settings.json cannot be read"));
      Settings::SetInt("Data_coin_value", 1);
      h.Step(5);
      h.engine().NotifyApplicationQuit();
      Settings::Close();
    }
    EXPECT_TRUE(AsideFiles(h.settingsDir()).empty());
    if (!c.folderInPlace) {
      EXPECT_EQ(ReadText(main), kMain) << "never written over";
      Settings::Open(h.settingsDir());
      EXPECT_EQ(Settings::GetInt("Data_coin_value"), 500) << "readable again: nothing was lost";
    } else {
      EXPECT_TRUE(fs::is_directory(main));
    }
    if (c.backup) {
      EXPECT_EQ(ReadText(h.settingsDir() / "settings.json.bak"), kBackup);
    }
  }
}

}  // namespace
