/*
 * Checks that the economy catalogue loads from its asset and from text, that a bad value is
 * refused with a single error naming its field, and that stored tick stamps parse strictly. Each
 * bad case edits one spot of a valid JSON text and hands it to LoadFromText under the name
 * economy.json. The unedited text is loaded at the end, which ties the failures to the edits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/LastOpenGameStamp.h"

namespace {

constexpr const char* kGood = R"({
  "shop": {"coinLotteryPrice": 1500, "crystalLotteryPrice": 5, "firstAdsTarget": 5},
  "wheel": {"topSpeed": 360, "adsBonus": 2, "slices": [1, 10]},
  "daily": [{"coin": 100}, {"crystale": 2, "skin": "gift"}],
  "currency": {"freeCoins": 500, "freeCoinsFlight": 20, "freeCoinsCrystals": 1, "freeCrystals": 3},
  "newReward": {"bonusCrystals": 5}
})";

TEST(EconomyCatalogueTest, TheShippedCatalogueLoads) {
  EconomyCatalogue c;
  ASSERT_TRUE(c.LoadAsset());
  EXPECT_EQ(c.coinLotteryPrice, 1500);
  EXPECT_EQ(c.crystalLotteryPrice, 5);
  EXPECT_EQ(c.firstAdsTarget, 5);
  EXPECT_GE(c.wheelSlices.size(), 2u);
  EXPECT_FALSE(c.daily.empty());
}

// A broken file names its field in one line and changes nothing.
TEST(EconomyCatalogueTest, EachBrokenFieldIsNamedAndNothingChanges) {
  struct Case {
    std::string from, to, field;
  } cases[] = {
      {"\"topSpeed\": 360", "\"topSpeed\": 0", "wheel.topSpeed"},
      {"[1, 10]", "[1]", "wheel.slices"},
      {"[1, 10]", "[1, -3]", "wheel.slices[1]"},
      {"{\"coin\": 100}", "{}", "daily[0]"},
      {"{\"coin\": 100}", "{\"coin\": \"lots\"}", "daily[0].coin"},
      {"\"coinLotteryPrice\": 1500", "\"coinLotteryPrice\": 0", "shop.coinLotteryPrice"},
      {"\"freeCrystals\": 3", "\"freeCrystals\": 3.5", "currency.freeCrystals"},
      {"\"newReward\"", "\"newRewards\"", "newReward"},
  };
  for (const Case& c : cases) {
    std::string text = kGood;
    // The `from` text must match kGood character for character: find would otherwise give npos and
    // replace would throw.
    text.replace(text.find(c.from), c.from.size(), c.to);
    hush::LogCapture log;
    EconomyCatalogue catalogue;
    // Neither kGood nor an edit holds a 7, so slices written before the refusal would show up
    // below.
    catalogue.wheelSlices = {7};
    EXPECT_FALSE(catalogue.LoadFromText(text, "economy.json")) << c.to;
    ASSERT_EQ(log.Count(hush::LogLevel::Error), 1) << c.to;
    EXPECT_NE(log.Lines()[0].text.find("economy.json: field " + c.field + ":"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(catalogue.wheelSlices, std::vector<int>{7}) << "nothing changed";
  }
  EconomyCatalogue ok;
  ASSERT_TRUE(ok.LoadFromText(kGood, "economy.json"));
  EXPECT_EQ(ok.daily[1].skin, "gift");
}

TEST(EconomyCatalogueTest, StampsReadOnlyAsWholeNumbersOfTicks) {
  EXPECT_EQ(LastOpenGameStamp::Parse("639028656000000000"), 639028656000000000);
  EXPECT_EQ(LastOpenGameStamp::Parse("0"), 0);
  // The twenty nines are all digits but exceed an int64_t, whose largest value has 19 digits.
  for (const char* bad : {"", "yesterday", "12abc", " 12", "12 ", "1e9", "99999999999999999999"}) {
    EXPECT_FALSE(LastOpenGameStamp::Parse(bad).has_value()) << bad;
  }
}

}  // namespace
