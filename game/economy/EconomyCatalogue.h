#pragma once
#include <string>
#include <vector>

/// One day of the daily reward streak.
struct DayReward {
  int coin = 0;
  int crystal = 0;
  /// A named reward skin (handed to GameManager.GainSkin); empty for none.
  std::string skin{};
};

/// The economy's numbers (assets/data/economy.json): shop prices, the wheel's prize slices and
/// top speed, the daily reward days and the free currency amounts. The defaults are the prices
/// and amounts the game is balanced around; the slices and the days come only from the file.
class EconomyCatalogue {
 public:
  /// Coins the coin lottery takes; the player needs more than this to draw.
  int coinLotteryPrice = 1500;
  /// Crystals the crystal lottery takes; the player needs more than this to draw.
  int crystalLotteryPrice = 5;
  /// Ads the first ad-page skin takes; each ad-page skin owned adds one.
  int firstAdsTarget = 5;

  /// Top speed of the lucky wheel, degrees per second.
  float wheelTopSpeed = 360.0f;
  /// Crystals an ad spin adds to its prize.
  int wheelAdsBonus = 2;
  /// Crystal prize of each slice of the wheel, slice 0 first.
  std::vector<int> wheelSlices;

  /// The streak's days, day 0 first.
  std::vector<DayReward> daily;

  /// The currency panel's free-coins ad: coins, the coins' flight, and a crystal on top.
  int freeCoins = 500;
  int freeCoinsFlight = 20;
  int freeCoinsCrystals = 1;
  /// The currency panel's free-crystals ad.
  int freeCrystals = 3;

  /// Crystals the new-reward panel's ad claim adds.
  int newRewardBonusCrystals = 5;

  /// Reads a catalogue file; false with one error line naming the file and the field, and
  /// nothing changed.
  bool LoadFromText(const std::string& text, const std::string& fileName);
  /// Reads the catalogue asset.
  bool LoadAsset(const std::string& relative = "data/economy.json");
};
