/*
 * Builds the asset path and template name of a map stem, and lists the stems found in the maps
 * folder. The two builders join strings without checking them; IsPlainName is the separate test,
 * which ShippedMaps applies to names found on disk.
 */
#include "game/gameplay/LevelMapNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Assets.h"

namespace LevelMapNames {

bool IsPlainName(std::string_view stem) {
  if (stem.empty()) return false;
  return std::all_of(stem.begin(), stem.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string AssetName(std::string_view stem) {
  return std::string(kFolder) + "/" + std::string(stem) + std::string(kExtension);
}

std::string TemplateName(std::string_view stem) { return std::string(kTemplatePrefix) + std::string(stem); }

std::vector<std::string> ShippedMaps() {
  std::vector<std::string> stems;
  std::error_code ec;
  std::filesystem::path folder = hush::Assets::Find(kFolder);
  // With the error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception, so the list comes back empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != kExtension) continue;
    std::string stem = entry.path().stem().string();
    if (IsPlainName(stem)) stems.push_back(stem);
  }
  std::sort(stems.begin(), stems.end());
  return stems;
}

}  // namespace LevelMapNames
