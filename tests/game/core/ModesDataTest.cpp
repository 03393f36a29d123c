/*
 * Checks how the list of game modes keeps unlocks and win and loss tallies in Settings, and how it
 * loads its catalogue. The first tests fill the list by hand through TwoModes(), change it or the
 * store, and compare the two after Reload. The later ones load the shipped catalogue and a table
 * of broken texts, where a failed load must log one error and leave the list as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/core/ModesData.h"

using namespace hush;

namespace {

// The third entry repeats the second one's type, so a test can tell an update of the first match
// from an update of every match.
ModesData TwoModes() {
  ModesData data;
  ModeGame free;
  free.modeGameType = ModeGameType::BabyBirdRescue;
  free.isUnlockFree = true;
  ModeGame paid;
  paid.modeGameType = ModeGameType::BloodHunt;
  ModeGame duplicate = paid;
  data.ListInfoMap = {free, paid, duplicate};
  return data;
}

TEST(ModesDataTest, ReloadReadsStoredFlagsAndCounts) {
  TestHarness h;
  // A stored 0 on the free mode shows that being free outweighs the stored flag.
  Settings::SetInt("ModeBabyBirdRescue", 0);
  Settings::SetInt("ModeBloodHunt", 2);  // anything but 1 is not bought
  Settings::SetInt("ModeBloodHunt_win", 4);
  ModesData data = TwoModes();
  data.Reload();
  EXPECT_TRUE(data.ListInfoMap[0].isUnlock) << "a free mode is always unlocked";
  EXPECT_FALSE(data.ListInfoMap[1].isUnlock);
  EXPECT_EQ(data.ListInfoMap[1].coutWin, 4);
}

TEST(ModesDataTest, ResultsAreStoredOnTheFirstMatchingEntryOnly) {
  TestHarness h;
  ModesData data = TwoModes();
  int events = 0;
  data.OnUpdateMode.Subscribe([&](ModeGame&) { ++events; });
  data.Win(ModeGameType::BloodHunt);
  data.Lose(ModeGameType::BloodHunt);
  data.Win(ModeGameType::Doors1000);  // no entry: nothing, no event
  // One win and one loss on a listed mode give the two events.
  EXPECT_EQ(events, 2);
  EXPECT_EQ(data.ListInfoMap[1].coutWin, 1);
  EXPECT_EQ(data.ListInfoMap[2].coutWin, 0);
  data.Unlock(data.ListInfoMap[1]);
  EXPECT_EQ(Settings::GetInt("ModeBloodHunt"), 1);
  // A fresh list starts without results, so the counts after Reload can only have come from
  // Settings.
  ModesData again = TwoModes();
  again.Reload();
  EXPECT_EQ(again.ListInfoMap[1].coutWin, 1);
  EXPECT_EQ(again.ListInfoMap[1].coutLose, 1);
  EXPECT_TRUE(again.ListInfoMap[1].isUnlock);
  // A tally at the top of int stays there: it once wrapped to a negative count.
  Settings::SetInt("ModeBloodHunt_win", std::numeric_limits<int>::max());
  Settings::SetInt("ModeBloodHunt_lose", std::numeric_limits<int>::max());
  // The store was changed directly, past the list, so Reload must bring the maximum into the entry
  // before the next win and loss are added.
  again.Reload();
  again.Win(ModeGameType::BloodHunt);
  again.Lose(ModeGameType::BloodHunt);
  EXPECT_EQ(Settings::GetInt("ModeBloodHunt_win"), std::numeric_limits<int>::max());
  EXPECT_EQ(Settings::GetInt("ModeBloodHunt_lose"), std::numeric_limits<int>::max());
}

TEST(ModesDataTest, ShippedCatalogueHasEightModesInMenuOrder) {
  TestHarness h;
  ModesData data;
  ASSERT_TRUE(data.LoadAsset());
  // Fatal on purpose: the loop below indexes entries 0 to 7 and would read past the end of a
  // shorter list.
  ASSERT_EQ(data.ListInfoMap.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // The position in the list must equal the enum's number, so reordering either one alone fails
    // here.
    EXPECT_EQ(static_cast<int>(data.ListInfoMap[i].modeGameType), i);
    EXPECT_FALSE(data.ListInfoMap[i].ModeText.empty());
    // Modes without a level set-up must never be startable, or players land on the start scene.
    EXPECT_EQ(data.ListInfoMap[i].isComingSoon, i >= 4) << i;
    // The menu card draws these pictures by name; a missing one would show an empty card.
    for (const std::string& picture : {data.ListInfoMap[i].ModeIMG, data.ListInfoMap[i].modeImgChallenge})
      EXPECT_TRUE(std::filesystem::exists(std::string(HUSH_SOURCE_DIR) + "/assets/art/" + picture + ".svg"))
          << "mode " << i << " picture " << picture;
  }
  // Entry 0 is free and, by the loop above, not marked as coming soon, so a new player has a mode
  // to play.
  EXPECT_TRUE(data.ListInfoMap[0].isUnlockFree);
}

TEST(ModesDataTest, BrokenCatalogueNamesFileAndField) {
  struct Case {
    const char* text;
    // Only a part of the error line, which is why some cases leave out the file name.
    const char* expected;
  };
  const Case cases[] = {
      {"{", "modes.json: not valid JSON"},
      {R"({"list": []})", "modes.json: field modes: expected an array"},
      {R"({"modes": []})", "modes.json: field modes: expected at least one mode, got none"},
      {R"({"modes": [{"ModeText": "A"}]})", "field modes[0].modeGameType: expected a string"},
      {R"({"modes": [{"modeGameType": "Nope", "ModeText": "A"}]})", "field modes[0].modeGameType: expected a mode name"},
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "crystalToUnclok": "5"}]})",
       "field modes[0].crystalToUnclok: expected a whole number, got a string"},
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "crystalToUnclok": -3}]})",
       "field modes[0].crystalToUnclok: expected a whole number from 0 to 2147483647, got -3"},
      // 2^64 - 1 once wrapped to a price of -1.
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "crystalToUnclok": 18446744073709551615}]})",
       "field modes[0].crystalToUnclok: expected a whole number from 0 to 2147483647, got 18446744073709551615"},
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "isCommingSoon": 1}]})",
       "field modes[0].isCommingSoon: expected true or false"},
      // Pictures are drawn from art/NAME.png: a name may not leave that folder.
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "ModeIMG": "../../../../tmp/any"}]})",
       "field modes[0].ModeIMG: expected a name inside the asset folder"},
      {R"({"modes": [{"modeGameType": "BloodHunt", "ModeText": "A", "modeImgChallenge": "/home/any"}]})",
       "field modes[0].modeImgChallenge: expected a name inside the asset folder"},
  };
  for (const Case& c : cases) {
    // A new harness for each case starts with an empty log, so the count of one error below
    // belongs to this text alone.
    TestHarness h;
    // The list starts with three entries, so a load that cleared it or added modes before failing
    // would show in the size check at the end.
    ModesData data = TwoModes();
    EXPECT_FALSE(data.LoadFromText(c.text, "modes.json")) << c.text;
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << c.text;
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, c.expected)) << c.text;
    EXPECT_EQ(data.ListInfoMap.size(), 3u) << "a failed load keeps what was there";
  }
}

}  // namespace
