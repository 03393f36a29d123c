/*
 * Checks the numbers that outlive a session: how a DataValue changes, tells its listeners and
 * reaches Settings, and how DataManager groups such values and saves them to disk. A stored change
 * passes through three stages, first the value in memory, then the event, then the store; the
 * settings file is written later, on a frame, a pause or a quit. The tests look at each stage
 * separately, down to the inode of the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/core/DataManager.h"
#include "game/core/DataValue.h"
#include "game/services/Precondition.h"

using namespace hush;

TEST(DataValueTest, ChangesGoThroughEventAndStore) {
  TestHarness h;
  DataValue coins("coin");
  std::vector<int> seen;
  int storedDuringEvent = -1;
  // The listener reads the store while the change is still under way, which exposes the order of
  // event and write.
  coins.OnValueChanged.Subscribe([&](int v) {
    seen.push_back(v);
    storedDuringEvent = coins.GetDataFromDataManager();
  });
  coins.Init();
  EXPECT_EQ(seen, std::vector<int>{0}) << "a fresh device loads 0 and tells listeners";
  coins.SetData(3);
  EXPECT_EQ(storedDuringEvent, 0) << "listeners see the new value before the store write";
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 3);
  coins.SpendValue(5);
  // 3 - 5 = -2 is stored as it is; the only limits on a spend are the ends of int.
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), -2) << "spending has no lower bound";
  coins.SetValue(40);
  EXPECT_EQ(coins.GetDataFromDataManager(), -2) << "a direct Value change stays in memory";
  coins.Reset();
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 0);
}

// Sums stop at the ends of int: coins at 2^31 - 1 plus a win were once stored negative.
TEST(DataValueTest, GainsAndSpendsStopAtTheEndsOfInt) {
  TestHarness h;
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The last two rows use kMin itself. Spending kMin from 10 means adding 2^31, which no int can
  // hold, so the sum must be worked out in a wider type or checked first, and it stops at kMax. A
  // gain of kMin on 0 fits exactly and stays kMin. The kMax - 5 rows show that sums within range
  // are left alone.
  const struct {
    int start;
    int gain;
    int spend;
    int expected;
  } cases[] = {
      {kMax, 100, 0, kMax}, {kMax - 5, 5, 0, kMax}, {kMax - 5, 3, 0, kMax - 2},
      {kMin + 1, 0, 10, kMin}, {10, 0, kMin, kMax}, {0, kMin, 0, kMin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.gain << " - " << c.spend);
    DataValue coins("coin");
    coins.SetData(c.start);
    coins.AddValue(c.gain);
    coins.SpendValue(c.spend);
    EXPECT_EQ(coins.Value(), c.expected);
    EXPECT_EQ(Settings::GetInt("Data_coin_value"), c.expected);
  }
}

// A hand-edited file with a balance below 0 counts from 0 and says so once.
TEST(DataManagerTest, ANegativeStoredBalanceCountsFromZeroWithOneLine) {
  TestHarness h;
  Settings::SetInt("Data_coin_value", -5000);
  Settings::SetInt("Data_score_value", 12);
  auto* dm = GameObject::Create("root")->AddComponent<DataManager>();
  dm->Init();
  EXPECT_EQ(dm->coinData.Value(), 0);
  // The corrected 0 is written back, so the second Init below finds nothing to report.
  EXPECT_EQ(Settings::GetInt("Data_coin_value"), 0);
  EXPECT_EQ(dm->crystalData.Value(), 12);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"Data_coin_value\" is -5000, below 0"));
  dm->Init();
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << "once";
}

TEST(DataValueTest, NullNameAndNullObjectRaise) {
  // The cast gives the null a pointer type, so the constructor taking a C string is the one
  // tested.
  EXPECT_THROW(DataValue(static_cast<const char*>(nullptr)), PreconditionError);
  try {
    Precondition::CheckNotNull(static_cast<int*>(nullptr), "widget");
    // Reached only if the check let the null through without throwing.
    FAIL();
  } catch (const PreconditionError& e) {
    EXPECT_STREQ(e.what(), "Object is null. widget");
  }
}

TEST(DataValueTest, ProgressionIsNotStored) {
  TestHarness h;
  DataLevelValue level("level");
  float got = -1;
  level.OnProgressionChanged.Subscribe([&](float p) { got = p; });
  level.SetProgression(0.25f);
  EXPECT_FLOAT_EQ(got, 0.25f);
  // The whole store is empty here, so neither the progression nor the level has been written; the
  // first key appears with LevelUp.
  EXPECT_TRUE(Settings::Values().empty());
  level.LevelUp();
  EXPECT_EQ(Settings::GetInt("Data_level_value"), 1);
}

TEST(DataManagerTest, CrossedKeysAndSelection) {
  TestHarness h;
  auto* dm = GameObject::Create("root")->AddComponent<DataManager>();
  dm->Init();
  dm->crystalData.AddValue(7);
  EXPECT_EQ(Settings::GetInt("Data_score_value"), 7) << "crystals live under the score key";
  // The default of -1 tells a stored 0 from a missing key, so this also shows that Init wrote the
  // value.
  EXPECT_EQ(Settings::GetInt("Data_crystal_value", -1), 0) << "the score key is left alone";
  EXPECT_EQ(dm->GetData(DataManager::Datatype::Crystal), &dm->crystalData);
  EXPECT_EQ(dm->GetData(1), &dm->scoreData);
  // Indices outside the known kinds, on either side, give null and not a neighbouring value.
  EXPECT_EQ(dm->GetData(3), nullptr);
  EXPECT_EQ(dm->GetData(-1), nullptr);
  h.engine().NotifyApplicationPause(true);
  EXPECT_FALSE(Settings::IsDirty());
}

// Every run once rewrote settings.json at quit, changed or not. The atomic save replaces the
// file, so an unchanged inode means nothing was written.
TEST(DataManagerTest, PauseQuitAndTeardownWriteOnlyWhatChanged) {
  TestHarness h;
  auto* go = GameObject::Create("root");
  auto* dm = go->AddComponent<DataManager>();
  dm->Init();
  // Init stores first values on a new device; after this frame the file must exist, and its inode
  // is the baseline for the rest of the test.
  h.Step();
  const auto file = h.settingsDir() / "settings.json";
  auto inode = [&] {
    struct stat st {};
    // A missing file gives 0, which the assertion below rejects, so two failed reads cannot pass
    // as an unchanged file.
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto saved = inode();
  ASSERT_NE(saved, 0u);
  h.engine().NotifyApplicationPause(true);
  h.engine().NotifyApplicationPause(false);
  h.engine().NotifyApplicationQuit();
  Destroy(go);
  h.Step();
  EXPECT_EQ(inode(), saved) << "nothing changed, so nothing was written";

  // A change made after the last frame still reaches the disk at quit.
  auto* again = GameObject::Create("root")->AddComponent<DataManager>();
  again->Init();
  again->coinData.AddValue(5);
  h.engine().NotifyApplicationQuit();
  EXPECT_NE(inode(), saved);
  EXPECT_FALSE(Settings::IsDirty());
}
