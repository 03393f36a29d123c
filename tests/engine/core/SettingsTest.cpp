/*
 * Checks the settings store against real files: defaults, automatic saves, restarts and recovery
 * from damaged files. The store is static and works in a folder supplied by the harness. Tests
 * that plant a file close the store first, write the file, then open the store again so that it
 * reads what is on disk. A save keeps the previous main file as the backup, so the backup is one
 * save behind unless the same values are saved twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/core/TextFiles.h"

using namespace hush;
namespace fs = std::filesystem;

namespace {

int CountCorruptFiles(const fs::path& dir) {
  int n = 0;
  // Each comparison adds 0 or 1. The marker is searched for inside the name because more text
  // follows it.
  for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(".corrupt-") != std::string::npos;
  return n;
}

TEST(SettingsTest, RoundTripAcrossRestartWithDefaults) {
  TestHarness h;
  EXPECT_EQ(Settings::GetInt("IsTuto", 0), 0);
  EXPECT_EQ(Settings::GetInt("IsMusic", 1), 1);
  // Reading with a default must not create the key.
  EXPECT_FALSE(Settings::HasKey("IsTuto"));
  Settings::SetInt("IsTuto", 1);
  Settings::SetString("LastOpenGame", "639034128000000000");
  h.Step();  // saved at the end of the frame in which it changed
  EXPECT_FALSE(Settings::IsDirty());
  EXPECT_TRUE(fs::exists(h.settingsDir() / "settings.json"));
  h.Restart();
  EXPECT_EQ(Settings::GetInt("IsTuto", 0), 1);
  EXPECT_EQ(Settings::GetString("LastOpenGame"), "639034128000000000");
  // No frame is stepped before the restart, so the deletion must reach the disk on the way down;
  // otherwise the saved 1 would come back.
  Settings::DeleteKey("IsTuto");
  EXPECT_FALSE(Settings::HasKey("IsTuto"));
  h.Restart();
  EXPECT_FALSE(Settings::HasKey("IsTuto"));
}

TEST(SettingsTest, CorruptFileIsMovedAsideAndBackupIsUsed) {
  TestHarness h;
  Settings::SetInt("Data_coin_value", 10);
  ASSERT_TRUE(Settings::Save());
  Settings::SetInt("Data_coin_value", 25);
  ASSERT_TRUE(Settings::Save());  // backup now holds 10, main 25
  Settings::Close();
  WriteText(h.settingsDir() / "settings.json", "{\"Data_coin_value\": 2");  // torn by hand
  Settings::Open(h.settingsDir());
  // 10 and not 25: recovery gives up the latest save, because the backup holds the one before it.
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 10);
  EXPECT_EQ(CountCorruptFiles(h.settingsDir()), 1) << "the corrupt file is kept for inspection";
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "settings.json: not valid JSON"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "backup"));
}

TEST(SettingsTest, NothingReadableFallsBackToDefaultsWithoutDeleting) {
  TestHarness h;
  Settings::Close();
  WriteText(h.settingsDir() / "settings.json", "not json at all");
  // Valid JSON but an array, not an object of keys, so it counts as damaged too and is moved aside
  // like the main file.
  WriteText(h.settingsDir() / "settings.json.bak", "[1, 2]");
  Settings::Open(h.settingsDir());
  EXPECT_TRUE(Settings::Values().empty());
  EXPECT_EQ(CountCorruptFiles(h.settingsDir()), 2);
  EXPECT_GE(h.log().Count(LogLevel::Error), 2);
}

TEST(SettingsTest, WrongKindInCodeReadsAsDefaultWithALine) {
  TestHarness h;
  Settings::SetString("Data_coin_value", "lots");
  Settings::SetInt("IsMusic", 0);
  EXPECT_EQ(Settings::GetInt("Data_coin_value", 0), 0);
  EXPECT_EQ(Settings::GetInt("IsMusic", 1), 0);
  // The check works in both directions: a number asked for as a string gives the caller's default,
  // not converted text.
  EXPECT_EQ(Settings::GetString("IsMusic", "d"), "d");
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "\"Data_coin_value\" holds a string"));
}

TEST(SettingsTest, TruncatedTemporaryWriteIsNeverReadBack) {
  TestHarness h;
  Settings::SetInt("Mode0_win", 3);
  ASSERT_TRUE(Settings::Save());
  Settings::Close();
  // A writer died half-way through its temporary file: the main file is untouched.
  WriteText(h.settingsDir() / "settings.json.tmp", "{\"Mode0_win\": 4");
  Settings::Open(h.settingsDir());
  // Reading 4 here would mean the leftover temporary file had been used. It must not be reported
  // as an error either.
  EXPECT_EQ(Settings::GetInt("Mode0_win"), 3);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

TEST(SettingsTest, PauseNotificationSaves) {
  TestHarness h;
  Settings::SetInt("IsVfx", 0);
  EXPECT_TRUE(Settings::IsDirty());
  // No frame is stepped, so the save can come only from the notification.
  h.engine().NotifyApplicationPause(true);
  EXPECT_FALSE(Settings::IsDirty());
}

// Recovering from the backup writes a good main file again at once, without waiting for a
// value to change: the backup alone must not be all that is left.
TEST(SettingsTest, RecoveryFromTheBackupWritesAGoodMainFileAtTheEndOfTheFrame) {
  TestHarness h;
  Settings::SetInt("Data_coin_value", 120);
  ASSERT_TRUE(Settings::Save());
  // The second save copies the first into the backup, so both files hold 120 before the main one
  // is damaged.
  ASSERT_TRUE(Settings::Save());
  Settings::Close();
  WriteText(h.settingsDir() / "settings.json", "{\"Data_coin_value\": 1");
  Settings::Open(h.settingsDir());
  ASSERT_EQ(Settings::GetInt("Data_coin_value"), 120);
  h.Step();
  // With the backup gone, the value can come only from the main file rewritten during the Step.
  fs::remove(h.settingsDir() / "settings.json.bak");
  Settings::Close();
  Settings::Open(h.settingsDir());
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 120);
}

// A change made after the last end-of-frame save reaches the disk when the store closes.
TEST(SettingsTest, CloseSavesWhatChangedSinceTheLastFrame) {
  TestHarness h;
  // Puts a finished frame behind the test. The changes below see no further end of frame, which
  // leaves Close as the one chance to write them.
  h.Step();
  Settings::SetInt("IsVfx", 0);
  Settings::SetString("LastOpenGame", "639034128000000000");
  Settings::Close();
  Settings::Open(h.settingsDir());
  // The default differs from the stored 0, so a lost value would show up as 1.
  EXPECT_EQ(Settings::GetInt("IsVfx", 1), 0);
  EXPECT_EQ(Settings::GetString("LastOpenGame"), "639034128000000000");
}

}  // namespace
