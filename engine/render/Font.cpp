#include "engine/render/Font.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <unordered_map>

namespace hush {

std::string Font::FindFile(std::string_view familyOrPath) {
  std::string query(familyOrPath.empty() ? kDefaultFontFamily : familyOrPath);
  std::error_code ec;
  if (std::filesystem::is_regular_file(query, ec)) return query;
#ifdef __EMSCRIPTEN__
  // A browser has no font configuration; the page packs the two faces the game draws with.
  if (query == "DejaVu Sans") return "/fonts/DejaVuSans.ttf";
  if (query == "DejaVu Sans:bold") return "/fonts/DejaVuSans-Bold.ttf";
  return {};
#else
  // Loading the font configuration takes tens of milliseconds: ask it once per family.
  static std::unordered_map<std::string, std::string> found;
  if (auto it = found.find(query); it != found.end()) return it->second;
  std::string& result = found[query];
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(config, pattern, &res);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* family = nullptr;
      bool familyOk = true;
      // fontconfig always answers with something; accept it only when the family matches the
      // one asked for, so a missing font is reported rather than silently replaced.
      if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        std::string asked = query.substr(0, query.find(':'));
        familyOk = asked.empty() || FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(asked.c_str())) == 0;
      }
      if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        result = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return result;
#endif
}

}  // namespace hush
