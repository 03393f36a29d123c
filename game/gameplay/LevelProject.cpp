/*
 * Turns the JSON of a Tiled project into a table from class name to fields, then holds the objects
 * of a level map to that table. FindFor picks the project file, ReadFile loads its text and hands
 * it to Read, and Read fills the table that HasClass, FieldsOf and Check look things up in. Read
 * stops at the first fault, while Check goes through the whole map and gathers its mismatches. A
 * project that was never read has an empty table, so Check would refuse every object with a class.
 */
#include "game/gameplay/LevelProject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/QuoteForLog.h"
#include "engine/core/ReadWholeFile.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapNames.h"

namespace {

using Json = nlohmann::json;

// Whether a property value as a map holds it fits a Tiled member type.
bool Fits(const Json& value, std::string_view type) {
  if (type == "bool") return value.is_boolean();
  // An object reference is tested as a whole number, its target's id. A float field takes whole
  // numbers as well: 3 fits float, but 3.0 does not fit int.
  if (type == "int" || type == "object") return value.is_number_integer();
  if (type == "float") return value.is_number();
  return value.is_string();  // string, color, file, enums
}

std::string JsonKind(const Json& value) {
  if (value.is_boolean()) return "a bool";
  // is_number is true for whole numbers too, so this test has to come first or 3 would be called a
  // float.
  if (value.is_number_integer()) return "an int";
  if (value.is_number()) return "a float";
  if (value.is_string()) return "a string";
  return "a " + std::string(value.type_name());
}

}  // namespace

bool LevelProject::Read(std::string_view text, const std::string& fileName, LevelProject& out, std::string& error) {
  // The false turns exceptions off: bad text gives a discarded value, which is tested before
  // anything looks inside it.
  Json root = Json::parse(text, nullptr, false);
  auto fail = [&](const std::string& field, const std::string& what) {
    error = fileName + ": field " + field + ": " + what;
    return false;
  };
  if (root.is_discarded()) {
    error = fileName + ": not valid JSON";
    return false;
  }
  if (!root.is_object() || !root.contains("propertyTypes") || !root["propertyTypes"].is_array()) {
    return fail("propertyTypes", "expected a list of custom types");
  }
  // Filled on the side and moved into out only at the end, so a failed read leaves the caller's
  // project as it was.
  LevelProject project;
  const Json& types = root["propertyTypes"];
  for (size_t i = 0; i < types.size(); ++i) {
    const Json& t = types[i];
    std::string at = "propertyTypes[" + std::to_string(i) + "]";
    // value() throws on anything but an object, so is_object goes first; a missing name comes back
    // as null and fails the string test.
    if (!t.is_object() || !t.value("name", Json()).is_string()) return fail(at + ".name", "expected a type name");
    if (t.value("type", std::string()) != "class") continue;  // enums describe values, not objects
    // value() returns a copy, which the const reference keeps alive. A class without a useAs list
    // gets an empty one and is skipped below.
    const Json& useAs = t.value("useAs", Json::array());
    bool forObjects = useAs.is_array() && std::find(useAs.begin(), useAs.end(), Json("object")) != useAs.end();
    if (!forObjects) continue;
    std::vector<Field> fields;
    const Json& members = t.value("members", Json::array());
    if (!members.is_array()) return fail(at + ".members", "expected a list of fields");
    for (size_t m = 0; m < members.size(); ++m) {
      const Json& member = members[m];
      std::string mat = at + ".members[" + std::to_string(m) + "]";
      if (!member.is_object() || !member.value("name", Json()).is_string() || !member.value("type", Json()).is_string()) {
        return fail(mat, "expected a field with a name and a type");
      }
      fields.push_back({member["name"].get<std::string>(), member["type"].get<std::string>()});
    }
    // A class name listed twice keeps the fields of its last entry.
    project.classes_[t["name"].get<std::string>()] = std::move(fields);
  }
  out = std::move(project);
  return true;
}

bool LevelProject::ReadFile(const std::string& path, LevelProject& out, std::string& error) {
  std::string text;
  if (hush::ReadWholeFile(path, text) != 0) {
    error = path + ": cannot be read";
    return false;
  }
  return Read(text, path, out, error);
}

std::filesystem::path LevelProject::FindFor(const std::filesystem::path& map) {
  namespace fs = std::filesystem;
  // A map's own folder and at most this many above it are searched.
  constexpr int kFoldersUp = 4;
  std::error_code ec;
  // Made absolute first: a bare "x.tmj" has an empty parent path, which would end the search
  // before it began.
  fs::path folder = fs::absolute(map, ec).parent_path();
  for (int up = 0; up < kFoldersUp && !folder.empty(); ++up) {
    if (fs::exists(folder / kFileName, ec)) return folder / kFileName;
    // A root folder is its own parent, so the climb ends here instead of testing the same folder
    // again.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  fs::path shipped = hush::Assets::Find(std::string(LevelMapNames::kFolder) + "/" + std::string(kFileName));
  return fs::exists(shipped, ec) ? shipped : fs::path();
}

bool LevelProject::HasClass(std::string_view name) const { return classes_.find(name) != classes_.end(); }

const std::vector<LevelProject::Field>& LevelProject::FieldsOf(std::string_view className) const {
  // Static, so the reference returned for an unknown class stays valid after the call.
  static const std::vector<Field> kNone;
  auto it = classes_.find(className);
  return it == classes_.end() ? kNone : it->second;
}

std::vector<std::string> LevelProject::Check(const LevelMap& map) const {
  std::vector<std::string> problems;
  for (const LevelObject& o : map.objects) {
    // The properties of such a tile object are not checked either. An object with neither class
    // nor tile goes on to the class test.
    if (o.className.empty() && o.gid != 0) continue;
    if (!HasClass(o.className)) {
      problems.push_back(map.file + ": " + o.Describe() + ": class " + hush::QuoteForLog(o.className) +
                         " is not one the level project lists");
      // An unknown class has no field list to compare with, so the object gets this one line and
      // its properties are passed over.
      continue;
    }
    const std::vector<Field>& fields = FieldsOf(o.className);
    for (const auto& [name, value] : o.properties.values) {
      // Captured under a name of its own: the browser build's clang 14 cannot capture a structured binding.
      auto field = std::find_if(fields.begin(), fields.end(), [&key = name](const Field& f) { return f.name == key; });
      // The search runs from the object's properties to the class's fields, so a listed field that
      // the object leaves out is no problem.
      if (field == fields.end()) {
        problems.push_back(map.file + ": " + o.Describe() + ": field " + hush::QuoteForLog(name) + " is not one a " +
                           o.className + " has");
      } else if (!Fits(value, field->type)) {
        problems.push_back(map.file + ": " + o.Describe() + ": field " + name + ": expected " + field->type + ", got " +
                           JsonKind(value));
      }
    }
  }
  return problems;
}
