#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Where level maps live and how their layouts are named: the map assets/levels/<stem>.tmj
/// becomes the level layout template "Level/<stem>".
namespace LevelMapNames {

/// Asset folder of the maps.
inline constexpr std::string_view kFolder = "levels";
/// Extension of a map file.
inline constexpr std::string_view kExtension = ".tmj";
/// Prefix of the layout templates.
inline constexpr std::string_view kTemplatePrefix = "Level/";

/// Whether a stem is a plain file name (letters, digits, '_' and '-'), so that it can never
/// reach outside the levels folder.
bool IsPlainName(std::string_view stem);
/// "levels/<stem>.tmj".
std::string AssetName(std::string_view stem);
/// "Level/<stem>".
std::string TemplateName(std::string_view stem);
/// The stems of every map in the levels folder, sorted.
std::vector<std::string> ShippedMaps();

}  // namespace LevelMapNames
