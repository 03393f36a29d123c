/*
 * Feeds the ad settings parser one good text, a set of broken ones and the settings file the app
 * ships with. File and Q put the JSON text together from three values, so each broken case differs
 * from the good text in one place. A failed parse has to leave the config empty and log a single
 * error that tells which field is wrong without quoting a key or an ad unit id.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdConfig.h"
#include "engine/core/Log.h"

using namespace hush;

namespace {
// The parser wants exactly 86 characters, so cutting one off, or cutting one and adding a '-', is
// enough to spoil the key.
const std::string kKey(86, 'K');
const std::string kUnitA = "0123456789abcdef";
const std::string kUnitB = "fedcba9876543210";

// Values go in as raw JSON, so a case can pass a bare 42 as the key. Strings must go through Q
// first to get their quotes.
std::string File(const std::string& key, const std::string& a, const std::string& b) {
  return "{\"sdkKey\": " + key + ", \"interstitialAdUnitId\": " + a + ", \"rewardedAdUnitId\": " + b + "}";
}
std::string Q(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

TEST(AdConfig, ShippedSettingsFileIsWellFormed) {
  LogCapture log;
  AdConfig config;
  ASSERT_TRUE(AdConfig::Load(AdConfig::kAssetName, config));
  EXPECT_TRUE(AdConfig::IsValidSdkKey(config.sdkKey));
  EXPECT_TRUE(AdConfig::IsValidAdUnitId(config.interstitialAdUnitId));
  EXPECT_TRUE(AdConfig::IsValidAdUnitId(config.rewardedAdUnitId));
  EXPECT_NE(config.interstitialAdUnitId, config.rewardedAdUnitId);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(AdConfig, BrokenFileGivesOneErrorNamingFieldButNeverAValue) {
  struct Case {
    std::string text;
    const char* field;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "field (top level): expected an object"},
      {File(Q(kKey.substr(1)), Q(kUnitA), Q(kUnitB)), "field sdkKey: expected a string of 86"},
      {File(Q(kKey.substr(1) + "-"), Q(kUnitA), Q(kUnitB)), "sdkKey"},
      {File("42", Q(kUnitA), Q(kUnitB)), "field sdkKey: expected a string of 86 letters, digits or underscores, got 42"},
      {File(Q(kKey), Q("0123456789ABCDEF"), Q(kUnitB)), "interstitialAdUnitId"},
      {File(Q(kKey), Q(kUnitA), Q(kUnitB.substr(1))), "rewardedAdUnitId"},
      {"{\"sdkKey\": " + Q(kKey) + ", \"interstitialAdUnitId\": " + Q(kUnitA) + "}",
       "field rewardedAdUnitId: expected a string of 16 lowercase hexadecimal digits, got nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    AdConfig config;
    EXPECT_FALSE(AdConfig::Parse(c.text, "ads.json", config));
    EXPECT_TRUE(config.sdkKey.empty() && config.interstitialAdUnitId.empty() && config.rewardedAdUnitId.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(line.find("ads.json"), std::string::npos);
    EXPECT_NE(line.find(c.field), std::string::npos);
    // Fragments are searched for, not whole values: the first 20 characters would also show up if
    // the 85-character key were printed, and unit B without its first digit is found in both the
    // full id and the cut one.
    for (const std::string& secret : {kKey.substr(0, 20), kUnitA, kUnitB.substr(1)}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << "settings values never reach the log";
    }
  }
}

TEST(AdConfig, GoodFileParses) {
  AdConfig config;
  ASSERT_TRUE(AdConfig::Parse(File(Q(kKey), Q(kUnitA), Q(kUnitB)), "ads.json", config));
  EXPECT_EQ(config.sdkKey, kKey);
  EXPECT_EQ(config.interstitialAdUnitId, kUnitA);
  EXPECT_EQ(config.rewardedAdUnitId, kUnitB);
}
