/*
 * Turns the JSON text of the ad settings into an AdConfig whose strings have passed a check of
 * length and characters. Load reads the asset and hands its text to Parse, which walks a table
 * pairing each field name with its validator, error wording and target member, and stops at the
 * first field that fails. Values gather in a local object that is moved to the caller after the
 * last check, so the caller gets a full config or an empty one.
 */
#include "engine/ads/AdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"

namespace hush {
namespace {
constexpr size_t kSdkKeyLength = 86;
constexpr size_t kAdUnitIdLength = 16;

bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

bool AdConfig::IsValidSdkKey(std::string_view key) {
  if (key.size() != kSdkKeyLength) return false;
  for (char c : key) {
    if (!IsKeyChar(c)) return false;
  }
  return true;
}

bool AdConfig::IsValidAdUnitId(std::string_view id) {
  if (id.size() != kAdUnitIdLength) return false;
  for (char c : id) {
    if (!IsLowerHex(c)) return false;
  }
  return true;
}

bool AdConfig::Parse(std::string_view text, std::string_view fileName, AdConfig& out) {
  // Cleared before anything can fail, so a reused object cannot keep values from an earlier read.
  out = {};
  JsonReader reader{std::string(fileName)};
  nlohmann::json json;
  if (!reader.Parse(text, json)) return false;
  struct Field {
    const char* name;
    bool (*valid)(std::string_view);
    const char* expected;
    std::string AdConfig::*target;
  };
  const Field fields[] = {
      {"sdkKey", &AdConfig::IsValidSdkKey, "a string of 86 letters, digits or underscores", &AdConfig::sdkKey},
      {"interstitialAdUnitId", &AdConfig::IsValidAdUnitId, "a string of 16 lowercase hexadecimal digits",
       &AdConfig::interstitialAdUnitId},
      {"rewardedAdUnitId", &AdConfig::IsValidAdUnitId, "a string of 16 lowercase hexadecimal digits",
       &AdConfig::rewardedAdUnitId},
  };
  AdConfig parsed;
  for (const Field& f : fields) {
    // A wrong value is never repeated in the line: these are the account's secrets.
    auto it = json.find(f.name);
    // find also returns end() when the document's root is not an object, so a root such as [] is
    // reported as a missing sdkKey.
    if (it == json.end()) return reader.Fail(f.name, std::string(f.expected) + ", got nothing");
    if (!it->is_string()) return reader.Fail(f.name, std::string(f.expected) + ", got " + JsonReader::Describe(*it));
    // get_ref throws on a value of another type, so the is_string check has to come first.
    if (!f.valid(it->get_ref<const std::string&>())) return reader.Fail(f.name, f.expected);
    parsed.*f.target = it->get<std::string>();
  }
  out = std::move(parsed);
  return true;
}

bool AdConfig::Load(std::string_view assetName, AdConfig& out) {
  out = {};
  std::string text;
  if (!Assets::ReadText(assetName, text)) return false;  // Assets has written the error line
  return Parse(text, Assets::Find(assetName).string(), out);
}

}  // namespace hush
