/*
 * Feeds generated JSON text to the economy and level-parameter loaders and checks what they take
 * at a limit and one step past it. The builders give a document that is sound but for the value
 * under test, so a refusal can be put down to that value. A log capture opened before the load
 * counts the error lines. After a refusal the economy must still hold its earlier load, while the
 * level-parameter output must be empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/gameplay/ModeParameters.h"
#include "game/gameplay/ModeParametersCatalogue.h"

namespace {

// "[x, x, ... x]" with n items.
std::string List(size_t n, const std::string& item) {
  std::string s = "[";
  // The separator goes before every item but the first, so n = 0 gives "[]" and the case without
  // days is still valid JSON.
  for (size_t i = 0; i < n; ++i) s += (i ? ", " : "") + item;
  return s + "]";
}

// The numbers come as text and are pasted in without quotes, so a case can set one of them and
// leave the rest at accepted values.
std::string Economy(size_t days, size_t slices, const std::string& topSpeed = "360", const std::string& amount = "500",
                    const std::string& price = "1500") {
  return R"({"shop": {"coinLotteryPrice": )" + price + R"(, "crystalLotteryPrice": 5, "firstAdsTarget": 5},
    "wheel": {"topSpeed": )" + topSpeed + R"(, "adsBonus": 2, "slices": )" + List(slices, "3") + R"(},
    "daily": )" + List(days, R"({"coin": 100, "crystale": 1})") + R"(,
    "currency": {"freeCoins": )" + amount + R"(, "freeCoinsFlight": 20, "freeCoinsCrystals": 1, "freeCrystals": 3},
    "newReward": {"bonusCrystals": 5}})";
}

// Each limit takes its largest and smallest meant value and refuses one step past it, with one
// line naming the field; a refused file changes nothing that was loaded.
TEST(CatalogueLimits, TheEconomyTakesEveryValueUpToItsLimitsAndNoMore) {
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
    const char* field;
  };
  // The top speed is in degrees a second: 1440 / 360 = 4 turns. A refused row breaks one limit
  // only, which is why a single error line can be expected.
  const Case cases[] = {
      {"a one-day streak", Economy(1, 8), true, ""},
      {"a 14-day streak", Economy(14, 8), true, ""},
      {"no days", Economy(0, 8), false, "daily"},
      {"a 15-day streak", Economy(15, 8), false, "daily"},
      {"a wheel of 2 slices", Economy(7, 2), true, ""},
      {"a wheel of 16 slices", Economy(7, 16), true, ""},
      {"a wheel of 1 slice", Economy(7, 1), false, "wheel.slices"},
      {"a wheel of 17 slices", Economy(7, 17), false, "wheel.slices"},
      {"four turns a second", Economy(7, 8, "1440"), true, ""},
      {"faster than that", Economy(7, 8, "1441"), false, "wheel.topSpeed"},
      {"a million coins", Economy(7, 8, "360", "1000000"), true, ""},
      {"a coin more", Economy(7, 8, "360", "1000001"), false, "currency.freeCoins"},
      {"a lottery for one coin", Economy(7, 8, "360", "500", "1"), true, ""},
      {"a free lottery", Economy(7, 8, "360", "500", "0"), false, "shop.coinLotteryPrice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opened before the first load, so the counts below also show that the sound baseline logs no
    // error.
    hush::LogCapture log;
    EconomyCatalogue catalogue;
    // The baseline's 3 days and 4 slices occur in no row of the table, so the size checks can tell
    // it from a partly applied file.
    ASSERT_TRUE(catalogue.LoadFromText(Economy(3, 4), "economy.json"));
    EXPECT_EQ(catalogue.LoadFromText(c.text, "economy.json"), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(log.Count(hush::LogLevel::Error), 0);
    } else {
      // With just one error line, the file name and the field looked for next must both stand in
      // it.
      EXPECT_EQ(log.Count(hush::LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(hush::LogLevel::Error, "economy.json")) << c.field;
      EXPECT_TRUE(log.Contains(hush::LogLevel::Error, c.field)) << c.field;
      EXPECT_EQ(catalogue.daily.size(), 3u) << "nothing changes";
      EXPECT_EQ(catalogue.wheelSlices.size(), 4u) << "nothing changes";
    }
  }
  // Both lists at their longest in one file, as the rows above stretch only one at a time.
  EconomyCatalogue longest;
  ASSERT_TRUE(longest.LoadFromText(Economy(14, 16), "economy.json"));
  EXPECT_EQ(longest.daily.size(), 14u);
  EXPECT_EQ(longest.wheelSlices.size(), 16u);
}

std::string LevelParams(int companions, int seconds) {
  std::string entry = R"({"id": "BabyBird", "targetCountAi": )" + std::to_string(companions) + R"(, "timerTotale": )" +
                      std::to_string(seconds) + R"(, "levels": ["birds_cottage"]})";
  // The same entry stands four times, so a bad value is bad in all four, yet one error line is
  // expected for the whole file.
  return R"({"entries": [)" + entry + ", " + entry + ", " + entry + ", " + entry + "]}";
}

TEST(CatalogueLimits, LevelParametersTakeTheLongestCountDownAndTheLargestCrowd) {
  struct Case {
    int companions, seconds;
    bool accepted;
    const char* field;
  };
  const Case cases[] = {
      {0, 0, true, ""},         {12, 59, true, ""},          {13, 30, false, "targetCountAi"},
      {4, 60, false, "timerTotale"}, {-1, 30, false, "targetCountAi"}, {4, -1, false, "timerTotale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.companions << " companions, " << c.seconds << " s");
    hush::LogCapture log;
    std::vector<ModeParameters> out;
    EXPECT_EQ(ModeParametersCatalogue::LoadFromText(LevelParams(c.companions, c.seconds), "level_params.json", out),
              c.accepted);
    if (c.accepted) {
      ASSERT_EQ(out.size(), 4u);
      EXPECT_EQ(out[3].targetCountAi, c.companions);
      EXPECT_EQ(out[3].timerTotal, c.seconds);
    } else {
      // The vector went in empty, so this shows that no entry of a refused file gets out.
      EXPECT_TRUE(out.empty());
      EXPECT_EQ(log.Count(hush::LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(hush::LogLevel::Error, "level_params.json"));
      EXPECT_TRUE(log.Contains(hush::LogLevel::Error, c.field));
    }
  }
}

}  // namespace
