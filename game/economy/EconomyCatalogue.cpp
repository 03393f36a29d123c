#include "game/economy/EconomyCatalogue.h"

#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"

namespace {
// A wheel needs at least two prizes to be worth spinning, and more than sixteen slices no
// longer read on a phone.
constexpr size_t kMinSlices = 2;
constexpr size_t kMaxSlices = 16;
// A streak longer than two weeks does not fit one row of day cards.
constexpr size_t kMaxDays = 14;
// Faster than this the slices blur and the spin is over before the player sees it.
constexpr float kMaxWheelSpeed = 1440.0f;
// No single reward is worth more than this; a bigger number is a typo.
constexpr int kMaxAmount = 1000000;
}  // namespace

bool EconomyCatalogue::LoadFromText(const std::string& text, const std::string& fileName) {
  hush::JsonReader reader(fileName);
  nlohmann::json root;
  if (!reader.Parse(text, root)) return false;
  EconomyCatalogue c;

  const nlohmann::json* shop = reader.Object(root, "", "shop");
  if (!shop || !reader.Int(*shop, "shop", "coinLotteryPrice", c.coinLotteryPrice, 1, kMaxAmount) ||
      !reader.Int(*shop, "shop", "crystalLotteryPrice", c.crystalLotteryPrice, 1, kMaxAmount) ||
      !reader.Int(*shop, "shop", "firstAdsTarget", c.firstAdsTarget, 1, 100)) {
    return false;
  }

  const nlohmann::json* wheel = reader.Object(root, "", "wheel");
  if (!wheel || !reader.Float(*wheel, "wheel", "topSpeed", c.wheelTopSpeed) ||
      !reader.OptionalInt(*wheel, "wheel", "adsBonus", c.wheelAdsBonus, 0, kMaxAmount)) {
    return false;
  }
  if (c.wheelTopSpeed <= 0.0f || c.wheelTopSpeed > kMaxWheelSpeed) {
    return reader.Fail("wheel.topSpeed", "degrees per second above 0 and at most 1440");
  }
  const nlohmann::json* slices = reader.Array(*wheel, "wheel", "slices");
  if (!slices) return false;
  if (slices->size() < kMinSlices || slices->size() > kMaxSlices) {
    return reader.Fail("wheel.slices", "2 to 16 crystal prizes, got " + std::to_string(slices->size()));
  }
  for (size_t i = 0; i < slices->size(); ++i) {
    int prize = 0;
    if (!reader.IntValue((*slices)[i], hush::JsonReader::Item("wheel.slices", i), prize, 0, kMaxAmount)) return false;
    c.wheelSlices.push_back(prize);
  }

  const nlohmann::json* days = reader.Array(root, "", "daily");
  if (!days) return false;
  if (days->empty() || days->size() > kMaxDays) {
    return reader.Fail("daily", "1 to 14 days, got " + std::to_string(days->size()));
  }
  for (size_t i = 0; i < days->size(); ++i) {
    const auto& e = (*days)[i];
    std::string where = hush::JsonReader::Item("daily", i);
    DayReward d;
    if (!reader.IsObject(e, where) || !reader.OptionalInt(e, where, "coin", d.coin, 0, kMaxAmount) ||
        !reader.OptionalInt(e, where, "crystale", d.crystal, 0, kMaxAmount) ||
        !reader.OptionalString(e, where, "skin", d.skin)) {
      return false;
    }
    // A day that gives nothing would be claimed for nothing.
    if (d.coin == 0 && d.crystal == 0 && d.skin.empty()) return reader.Fail(where, "coins, crystals or a skin");
    c.daily.push_back(std::move(d));
  }

  const nlohmann::json* currency = reader.Object(root, "", "currency");
  if (!currency || !reader.Int(*currency, "currency", "freeCoins", c.freeCoins, 1, kMaxAmount) ||
      !reader.Int(*currency, "currency", "freeCoinsFlight", c.freeCoinsFlight, 0, kMaxAmount) ||
      !reader.Int(*currency, "currency", "freeCoinsCrystals", c.freeCoinsCrystals, 0, kMaxAmount) ||
      !reader.Int(*currency, "currency", "freeCrystals", c.freeCrystals, 1, kMaxAmount)) {
    return false;
  }
  const nlohmann::json* newReward = reader.Object(root, "", "newReward");
  if (!newReward || !reader.Int(*newReward, "newReward", "bonusCrystals", c.newRewardBonusCrystals, 0, kMaxAmount)) {
    return false;
  }
  *this = std::move(c);
  return true;
}

bool EconomyCatalogue::LoadAsset(const std::string& relative) {
  std::string text;
  if (!hush::Assets::ReadText(relative, text)) return false;
  return LoadFromText(text, hush::Assets::Find(relative).filename().string());
}
