/*
 * Loads sound tables from JSON and checks what is kept, what is dropped and what is logged. Faults
 * inside a table cost only the clip or row concerned and one error line each, while a table that
 * cannot be read at all fails the load and comes back empty. The last test reads the table the
 * game ships and holds its keys and clip lengths to what play needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/testing/TestHarness.h"
#include "game/services/AudioTable.h"

namespace hush {
namespace {

class AudioTableTest : public ::testing::Test {
 protected:
  // The folder list is shared by the whole process, so it is emptied again after each test;
  // otherwise the fixtures would be found by tests that run later.
  void SetUp() override { Assets::AddSearchFolder(HUSH_FIXTURES_DIR); }
  void TearDown() override { Assets::ClearSearchFolders(); }
  TestHarness harness;
};

TEST_F(AudioTableTest, BrokenRowsAreLeftOutEachWithOneLineNamingFileKeyAndClip) {
  AudioTable table;
  // Load still succeeds with broken rows: its result says whether the table could be read, not
  // whether it was complete.
  ASSERT_TRUE(AudioTable::Load("audio/table_broken.json", table));
  ASSERT_EQ(table.soundTracksSerializers.size(), 1u);
  EXPECT_EQ(table.soundTracksSerializers[0].key, "Click");
  EXPECT_EQ(table.soundTracksSerializers[0].track.listAudio.size(), 1u) << "the good clip of the row stays";
  // The single music row is kept although at least eight are expected; the shortfall is only
  // logged.
  ASSERT_EQ(table.musicTracksSerializers.size(), 1u);

  // One line per fault, each naming the table file; what else each must name:
  const std::vector<std::vector<std::string>> expected = {
      {"field soundTracksSerializers[0].listAudio[1]: expected a 16-bit PCM WAV or Ogg Vorbis file", "click_missing.wav", "missing clip file"},
      {"field soundTracksSerializers[1].listAudio[0]", "door_missing.wav", "missing clip file"},
      {"field soundTracksSerializers[2].key: expected keys unique", "\"Click\""},
      {"field soundTracksSerializers[3].key: expected a non-empty string"},
      {"field soundTracksSerializers[4].listAudio[0]", "not_a_wav.wav", "not a WAV file"},
      {"field soundTracksSerializers[5].listAudio: expected an array"},
      // Names that climb out of the asset folder or start from the root are refused, even
      // where a file stands (the first one reaches this very fixture by the way of "..").
      {"field soundTracksSerializers[6].listAudio[0]: expected a name inside the asset folder"},
      {"field soundTracksSerializers[7].listAudio[0]: expected a name inside the asset folder"},
      {"field musicTracksSerializers: expected at least 8", "got 1"},
  };
  const auto& lines = harness.log().Lines();
  // Must hold before the loop indexes both lists together. Lines are compared by position, so the
  // order of the faults counts too: sound rows as they stand in the file, then the music count.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].level, LogLevel::Error);
    EXPECT_NE(lines[i].text.find("table_broken.json"), std::string::npos) << lines[i].text;
    for (const std::string& part : expected[i]) EXPECT_NE(lines[i].text.find(part), std::string::npos) << lines[i].text;
  }
}

TEST_F(AudioTableTest, UnreadableTableGivesOneLineAndAnEmptyTable) {
  const auto bad = harness.settingsDir() / "bad_table.json";
  // The JSON breaks off inside an array, so the file exists but cannot be parsed. The second name
  // in the loop covers a file that does not exist.
  std::ofstream(bad) << "{ \"musicTracksSerializers\": [ ";
  for (const std::string& asset : {bad.string(), std::string("audio/no_such_table.json")}) {
    harness.log().Clear();
    AudioTable table;
    // A row left from before shows that a failed load clears the table it was given, so a caller
    // never goes on with stale rows.
    table.soundTracksSerializers.push_back({"Stale", {}});
    EXPECT_FALSE(AudioTable::Load(asset, table)) << asset;
    EXPECT_TRUE(table.soundTracksSerializers.empty());
    EXPECT_EQ(harness.log().Count(LogLevel::Error), 1) << asset;
  }
}

// The table the game ships, over the clips the build synthesised.
TEST_F(AudioTableTest, ShippedTableHasEveryKeyAndLoopsLongEnoughForPlay) {
  // Takes the fixtures folder out again, so that the shipped table and its clips are not looked up
  // there.
  Assets::ClearSearchFolders();
  AudioTable table;
  ASSERT_TRUE(AudioTable::Load("data/audio_table.json", table));
  EXPECT_EQ(harness.log().Count(LogLevel::Error), 0) << (harness.log().Lines().empty() ? "" : harness.log().Lines()[0].text);

  // These keys must be present; others in the table are not looked at. A new sound is covered here
  // only once its key is added.
  const char* keys[] = {"Click",       "Victory",      "Lose",         "CompleteTask",          "CollectCoin",
                        "CollectDiamond", "CharacterFootStep", "Helpme", "CollectItem",        "OpenCabinet",
                        "CloseCabinet", "DoorOpen",     "DoorClose",    "BossTweezleBirdAttack", "BossGrundleWexleyAttack",
                        "BossQuillaraAttack", "Stunned", "Revive",      "ExtraTime",             "ReviveCount",
                        "WheelSpin",    "WheelTick",    "WheelPrize",   "LotteryRoll",           "NewSkin",
                        "ModeUnlock",   "PanelOpen",    "PanelClose",   "TaskStep",              "DeliverItem"};
  for (const char* key : keys) {
    auto it = std::find_if(table.soundTracksSerializers.begin(), table.soundTracksSerializers.end(),
                           [&](const KeyTrack& t) { return t.key == key; });
    // Stops the test before the iterator is used, since a missing key leaves it at the end of the
    // list.
    ASSERT_NE(it, table.soundTracksSerializers.end()) << key;
    EXPECT_GE(it->track.listAudio.size(), 1u) << key;
    EXPECT_LE(it->track.listAudio.size(), 3u) << key;
    for (const auto& clip : it->track.listAudio) EXPECT_LT(clip->length(), 3.0f) << clip->name();
  }
  ASSERT_GE(table.musicTracksSerializers.size(), 8u);
  for (const KeyTrack& music : table.musicTracksSerializers) {
    for (const auto& clip : music.track.listAudio) EXPECT_GE(clip->length(), 20.0f) << clip->name();
  }
  // Sound goes nowhere here: lengths came from the headers, and no sample was read.
  for (const auto* rows : {&table.musicTracksSerializers, &table.soundTracksSerializers}) {
    for (const KeyTrack& row : *rows) {
      // Runs after the length checks, so it also shows that asking for a length does not load the
      // samples.
      for (const auto& clip : row.track.listAudio) EXPECT_FALSE(clip->samplesLoaded()) << clip->name();
    }
  }
}

}  // namespace
}  // namespace hush
