#pragma once
#include <string>
#include <vector>

/// A Tiled map played straight from its file (--map) instead of the layouts the mode's entry
/// lists: read and checked as the level checker does, then put in the map library under its
/// stem, so every level of the run builds it.
namespace MapOverride {

/// Reads and checks the map at path against the game's rules and the level project found
/// beside it (or the shipped one); false with one line per problem in problems. On success
/// the map is what every level of this run plays.
bool Load(const std::string& path, std::vector<std::string>& problems);
/// Whether a map is being played from a file.
bool Active();
/// The played map's layout template ("Level/<stem>"); empty when none.
std::string TemplateName();
/// Reads the file again (a designer saved it); false with the problems when it no longer
/// passes, and the map played stays the last good one.
bool Reload(std::vector<std::string>& problems);
/// Forgets the played map (tests).
void Clear();

}  // namespace MapOverride
