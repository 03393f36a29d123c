#pragma once
#include <string>
#include <string_view>

namespace hush {

/// The ad account's settings: the SDK key and the two ad unit identifiers, read from
/// assets/data/ads.json. They are the account's secrets in a shipped build, so no log line
/// ever carries them: errors name the file and the field, never the value.
struct AdConfig {
  /// 86 letters, digits or underscores.
  std::string sdkKey;
  /// 16 lowercase hexadecimal digits.
  std::string interstitialAdUnitId;
  /// 16 lowercase hexadecimal digits.
  std::string rewardedAdUnitId;

  /// The asset the game reads.
  static constexpr std::string_view kAssetName = "data/ads.json";

  /// Parses and checks the text of a settings file. On any fault: one error line naming
  /// fileName, the field and what was expected, and false (out is left empty).
  static bool Parse(std::string_view text, std::string_view fileName, AdConfig& out);
  /// Reads and checks an asset (see Assets::Find); false, with one error line, when it is
  /// missing or broken.
  static bool Load(std::string_view assetName, AdConfig& out);
  /// Whether the text is a well-formed SDK key.
  static bool IsValidSdkKey(std::string_view key);
  /// Whether the text is a well-formed ad unit identifier.
  static bool IsValidAdUnitId(std::string_view id);
};

}  // namespace hush
