/*
 * Checks which skins are owned and selected, what is kept in Settings and which skin files are
 * refused. The fixture loads the skin asset and counts update events; Reload then takes the stored
 * state into the list, while Unlock and WatchAds change the list and the store together. The load
 * test stands apart from the fixture and feeds in small JSON texts, expecting false and an error
 * that names the field.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/core/ListSkin.h"

using namespace hush;

namespace {

class ListSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test indexes into a list that
    // failed to load.
    ASSERT_TRUE(skins.LoadAsset());
    skins.OnSkinUpdate.Subscribe([this](SkinIdIcon&) { ++updates; });
  }
  TestHarness h;
  ListSkin skins;
  int updates = 0;
};

TEST_F(ListSkinTest, FirstStartOwnsAndSelectsSkinZeroOnly) {
  skins.Reload();
  ASSERT_EQ(skins.listSkinResource.size(), 27u);
  EXPECT_EQ(skins.listSkinBot.size(), 6u);
  EXPECT_EQ(skins.Selected(), &skins.listSkinResource[0]);
  EXPECT_EQ(skins.Selected()->SkinName(), "Char/skin00");
  for (auto& s : skins.listSkinResource) {
    EXPECT_EQ(s.isUnlock, s.id == 0);
    EXPECT_EQ(s.adsCount, 0);
  }
}

TEST_F(ListSkinTest, UnlockStoresAndSelectsWithOneEvent) {
  skins.Reload();
  SkinIdIcon& s = skins.Unlock(5);
  EXPECT_EQ(s.id, 5);
  EXPECT_EQ(Settings::GetInt("SkinIdIsUnlock5"), 1);
  EXPECT_EQ(Settings::GetInt("SkinIdIsSelected"), 5);
  EXPECT_EQ(updates, 1);
  skins.WatchAds(7);
  skins.WatchAds(7);
  EXPECT_EQ(Settings::GetInt("SkinIdAdsCount7"), 2);
  EXPECT_EQ(updates, 3);
  // Selection ignores ownership; unknown ids change nothing and give the first skin.
  skins.Select(9);
  EXPECT_EQ(SkinIdIcon::selectedIdSkin, 9);
  EXPECT_EQ(&skins.Unlock(99), &skins.listSkinResource[0]);
  // One event for the unlock, two for the ads and one for Select make 4; the unknown id 99 adds
  // none.
  EXPECT_EQ(updates, 4);
}

TEST_F(ListSkinTest, StoredStateSurvivesRestartAndTwoReadsAsNotOwned) {
  skins.Unlock(3);
  // The value 2 tells a check for exactly 1 apart from a check for anything but zero.
  Settings::SetInt("SkinIdIsUnlock4", 2);
  h.Restart();
  // A new object remembers nothing of the unlock, so what it reports for skin 3 must come from the
  // store.
  ListSkin again;
  ASSERT_TRUE(again.LoadAsset());
  again.Reload();
  EXPECT_TRUE(again.listSkinResource[3].isUnlock);
  EXPECT_FALSE(again.listSkinResource[4].isUnlock);
  EXPECT_EQ(again.Selected(), &again.listSkinResource[3]);
}

TEST_F(ListSkinTest, BotSkinsAreDrawnUniformly) {
  std::set<int> seen;
  // With six skins drawn evenly, the chance that 200 draws miss one of them is below one in 10^15,
  // so the test does not fail by bad luck.
  for (int i = 0; i < 200; ++i) seen.insert(skins.GetRandomBootSkin().id);
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ListSkinLoadTest, IdsMustRunWithoutGaps) {
  TestHarness h;
  ListSkin skins;
  // An id must equal its place in the array: the second entry has index 1 but id 2, hence
  // "expected 1".
  EXPECT_FALSE(skins.LoadFromText(R"({"listSkinResource": [{"id": 0, "icon": "a"}, {"id": 2, "icon": "b"}],
                                     "listSkinBot": [{"id": 0, "icon": "c"}]})", "skins.json"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "skins.json: field listSkinResource[1].id: expected 1"));
  EXPECT_FALSE(skins.LoadFromText(R"({"listSkinResource": [{"id": 0}], "listSkinBot": []})", "skins.json"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "listSkinResource[0].icon: expected a string"));
  // An id of 2^64 - 1 once read as -1.
  EXPECT_FALSE(skins.LoadFromText(R"({"listSkinResource": [{"id": 0, "icon": "a"}],
                                     "listSkinBot": [{"id": 18446744073709551615, "icon": "c"}]})", "skins.json"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "skins.json: field listSkinBot[0].id: expected a whole number from "
                                                "-2147483648 to 2147483647, got 18446744073709551615"));
  // Icons are drawn from art/look_NAME.png: a name may not climb out of the art folder.
  EXPECT_FALSE(skins.LoadFromText(R"({"listSkinResource": [{"id": 0, "icon": "x/../../../secret"}],
                                     "listSkinBot": [{"id": 0, "icon": "c"}]})", "skins.json"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "skins.json: field listSkinResource[0].icon: expected a name inside the asset folder"));
}

}  // namespace
