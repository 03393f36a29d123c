#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class LevelMap;

/// The object classes a level designer may place, with their fields, as the Tiled project
/// assets/levels/hushrooms.tiled-project lists them ("propertyTypes": classes used as objects,
/// each with members of a name, a type and a default). The level checker and --map hold a map
/// to it, so a class or a field the game would not understand is refused instead of ignored.
class LevelProject {
 public:
  /// One field of a class: its name and Tiled type ("bool", "int", "float", "string", ...).
  struct Field {
    std::string name;
    std::string type;
  };

  /// The project's file name beside the shipped maps.
  static constexpr std::string_view kFileName = "hushrooms.tiled-project";

  /// Reads a project from text; false with one line in error naming the file and the field.
  static bool Read(std::string_view text, const std::string& fileName, LevelProject& out, std::string& error);
  /// Reads a project file.
  static bool ReadFile(const std::string& path, LevelProject& out, std::string& error);
  /// The project a map keeps to: the first beside the map or in a folder above it (a
  /// designer's copy of the levels), else the one shipped with the game; empty when none is found.
  static std::filesystem::path FindFor(const std::filesystem::path& map);

  /// Whether the project lists a class usable as an object.
  bool HasClass(std::string_view name) const;
  /// The fields of a class (empty for an unknown class).
  const std::vector<Field>& FieldsOf(std::string_view className) const;
  /// Every class listed, by name.
  const std::map<std::string, std::vector<Field>, std::less<>>& Classes() const { return classes_; }

  /// One line per object of the map whose class the project does not list, or that has a
  /// field its class does not list or of another type; empty when the map keeps to it. A tile
  /// object without a class of its own takes its tile's and passes.
  std::vector<std::string> Check(const LevelMap& map) const;

 private:
  std::map<std::string, std::vector<Field>, std::less<>> classes_;
};
