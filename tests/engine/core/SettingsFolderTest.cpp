// The store and the data folder it writes: one copy of the game per folder, saves that never
// write through a link put in the folder, and what is said when nothing can be saved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/core/TextFiles.h"

using namespace hush;
namespace fs = std::filesystem;

namespace {

int FilesWith(const fs::path& dir, const std::string& part) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(part) != std::string::npos;
  return n;
}

// A second copy of the game on the same folder (here: the folder's lock taken as another
// process would take it) reads the stored values, says so in one line and writes nothing, so
// the first copy's saves are never clobbered; once the first copy is gone the folder saves again.
TEST(SettingsFolderTest, ASecondCopyOnTheFolderPlaysWithItsValuesAndSavesNothing) {
  TestHarness h;
  Settings::SetInt("Data_coin_value", 700);
  ASSERT_TRUE(Settings::Save());
  Settings::Close();
  const std::string saved = ReadText(h.settingsDir() / "settings.json");

  const int other = ::open((h.settingsDir() / "settings.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  h.log().Clear();
  Settings::Open(h.settingsDir());
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 700);
  EXPECT_EQ(ErrorLinesWith(h.log(), "another copy of the game is using the data folder"), 1);
  EXPECT_FALSE(Settings::IsWritable());
  Settings::SetInt("Data_coin_value", 5);
  h.Step(3);
  h.engine().NotifyApplicationPause(true);
  EXPECT_FALSE(Settings::Save());
  Settings::Close();
  EXPECT_EQ(ReadText(h.settingsDir() / "settings.json"), saved);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << "one line in all";

  ::close(other);
  Settings::Open(h.settingsDir());
  EXPECT_TRUE(Settings::IsWritable());
  Settings::SetInt("Data_coin_value", 9);
  EXPECT_TRUE(Settings::Save());
}

// Links put at the names a save might use (the old fixed temporary names and the numbered
// ones) must not make a save write through them to files outside the folder.
TEST(SettingsFolderTest, SavesNeverWriteThroughALinkAtATemporaryName) {
  TestHarness h;
  const fs::path outside = h.settingsDir() / "outside";
  fs::create_directories(outside);
  Settings::SetInt("Data_coin_value", 1);
  ASSERT_TRUE(Settings::Save());  // a main file, so the next save refreshes the backup too
  int targets = 0;
  auto plant = [&](const std::string& name) {
    const fs::path target = outside / ("target" + std::to_string(targets++));
    WriteText(target, "precious");
    fs::create_symlink(target, h.settingsDir() / name);
  };
  plant("settings.json.tmp");
  plant("settings.json.bak.tmp");
  for (int n = 0; n < 50; ++n) {
    plant("settings.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    plant("settings.json.bak.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
  }
  for (int save = 0; save < 3; ++save) {
    Settings::SetInt("Data_coin_value", 100 + save);
    EXPECT_TRUE(Settings::Save()) << save;
  }
  for (int t = 0; t < targets; ++t) EXPECT_EQ(ReadText(outside / ("target" + std::to_string(t))), "precious") << t;
  EXPECT_FALSE(fs::is_symlink(h.settingsDir() / "settings.json"));
  Settings::Close();
  // Links a stopped save might have left are names only: the next start removes them, not
  // what they point at.
  Settings::Open(h.settingsDir());
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 102);
  EXPECT_EQ(FilesWith(h.settingsDir(), ".tmp-"), 0);
  EXPECT_EQ(FilesWith(outside, "target"), targets);
}

// A disk that stays full all session long: the first failure says so, and the quit says once
// that the session's changes are lost. A store that saved in the end says nothing at quit.
TEST(SettingsFolderTest, ChangesThatNeverReachedTheDiskAreReportedOnceAtQuit) {
  for (bool mends : {false, true}) {
    SCOPED_TRACE(mends ? "the disk mends" : "full all session");
    TestHarness h;
    int failing = ENOSPC;
    Settings::SetFaultHook([&](std::string_view op, const fs::path&) { return op == "write" ? failing : 0; });
    Settings::SetInt("Data_coin_value", 250);
    h.StepSeconds(30);
    Settings::SetInt("Data_coin_value", 400);
    if (mends) failing = 0;
    h.engine().NotifyApplicationQuit();
    Settings::Close();
    Settings::SetFaultHook(nullptr);
    EXPECT_EQ(ErrorLinesWith(h.log(), "could not save"), 1);
    EXPECT_EQ(ErrorLinesWith(h.log(), "quitting with changes that could not be saved"), mends ? 0 : 1);
    EXPECT_EQ(h.log().Count(LogLevel::Error), mends ? 1 : 2);
    Settings::Open(h.settingsDir());
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), mends ? 400 : 0);
  }
}

// A backup written after the main file (an older main file copied back) is not overwritten by
// the next save without a word: it is kept aside, and the main file's values are played.
TEST(SettingsFolderTest, ABackupNewerThanTheMainFileIsKeptAsideWithALine) {
  TestHarness h;
  Settings::Close();
  const fs::path main = h.settingsDir() / "settings.json", backup = h.settingsDir() / "settings.json.bak";
  WriteText(main, "{\"Data_coin_value\": 100}");
  WriteText(backup, "{\"Data_coin_value\": 900}");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(main, now - std::chrono::hours(2));
  fs::last_write_time(backup, now - std::chrono::hours(1));
  Settings::Open(h.settingsDir());
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 100);
  EXPECT_EQ(ErrorLinesWith(h.log(), "settings.json.bak is newer than settings.json"), 1);
  Settings::SetInt("Data_coin_value", 150);
  ASSERT_TRUE(Settings::Save());
  ASSERT_EQ(FilesWith(h.settingsDir(), ".bak.newer-"), 1);
  for (auto& e : fs::directory_iterator(h.settingsDir())) {
    if (e.path().filename().string().find(".bak.newer-") != std::string::npos) {
      EXPECT_EQ(ReadText(e.path()), "{\"Data_coin_value\": 900}");
    }
  }
  Settings::Close();
  h.log().Clear();
  // A backup older than its main file, as every save leaves it, says nothing.
  Settings::Open(h.settingsDir());
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

}  // namespace
