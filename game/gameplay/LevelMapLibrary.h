#pragma once
#include <memory>
#include <string>
#include <string_view>

class LevelMap;

/// The shipped level maps, each read and checked the first time a layout needs it and kept for
/// the rest of the process (a replay builds the same layout again without reading the file).
namespace LevelMapLibrary {

/// The checked map of a stem, or null after logging the one error line that says what is wrong
/// with it (logged again each time a broken map is asked for, so the log shows every skip).
std::shared_ptr<const LevelMap> Get(std::string_view stem);
/// Puts a map in the library under a stem (the built-in fallback, tests).
void Put(std::string_view stem, std::shared_ptr<const LevelMap> map);
/// Forgets every map read so far (tests that rewrite maps).
void Clear();

}  // namespace LevelMapLibrary
