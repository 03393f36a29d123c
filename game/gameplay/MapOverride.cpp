/*
 * Reads a level map from a file, checks it against its level project and puts it in
 * LevelMapLibrary under the file's stem. Load and Reload share ReadChecked and replace the
 * library's map only after the checks pass. One static record holds the played map's path and stem
 * for Active, TemplateName and Reload.
 */
#include "game/gameplay/MapOverride.h"

#include <filesystem>
#include <memory>

#include "engine/core/ReadWholeFile.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/LevelProject.h"

namespace MapOverride {
namespace {

namespace fs = std::filesystem;

// An empty stem means that no map is being played.
struct Played {
  fs::path path;
  std::string stem;
};

Played& Current() {
  static Played played;
  return played;
}

// Assigns out only on success. Reading faults give one problem each, while the project check may
// list several.
bool ReadChecked(const fs::path& path, std::shared_ptr<LevelMap>& out, std::vector<std::string>& problems) {
  problems.clear();
  std::string text;
  if (hush::ReadWholeFile(path, text) != 0) {
    problems.push_back(path.string() + ": cannot be read");
    return false;
  }
  fs::path folder = path.parent_path();
  // Names that LevelMap::Read asks for resolve against the map's own folder. The folder is
  // captured by value.
  auto readBeside = [folder](const std::string& relative, std::string& content) {
    return hush::ReadWholeFile(folder / relative, content) == 0;
  };
  auto map = std::make_shared<LevelMap>();
  std::string error;
  if (!LevelMap::Read(text, path.filename().string(), *map, error, readBeside)) {
    problems.push_back(error);
    return false;
  }
  LevelProject project;
  std::filesystem::path projectFile = LevelProject::FindFor(path);
  if (projectFile.empty()) {
    problems.push_back(path.filename().string() + ": no level project (" + std::string(LevelProject::kFileName) +
                       ") beside it, above it or with the game");
    return false;
  }
  if (!LevelProject::ReadFile(projectFile.string(), project, error)) {
    problems.push_back(error);
    return false;
  }
  problems = project.Check(*map);
  if (!problems.empty()) return false;
  out = std::move(map);
  return true;
}

}  // namespace

bool Load(const std::string& path, std::vector<std::string>& problems) {
  fs::path file(path);
  // The stem becomes both library key and template name, so it is checked before the file is
  // opened: "maps/yard_2.tmj" gives "yard_2".
  std::string stem = file.stem().string();
  if (!LevelMapNames::IsPlainName(stem)) {
    problems = {path + ": a map's file name is letters, digits, '_' and '-' before .tmj"};
    return false;
  }
  std::shared_ptr<LevelMap> map;
  if (!ReadChecked(file, map, problems)) return false;
  LevelMapLibrary::Put(stem, std::move(map));
  Current() = {file, stem};
  return true;
}

bool Active() { return !Current().stem.empty(); }

std::string TemplateName() { return Active() ? LevelMapNames::TemplateName(Current().stem) : std::string(); }

bool Reload(std::vector<std::string>& problems) {
  // With no map played, problems is left as the caller passed it.
  if (!Active()) return false;
  std::shared_ptr<LevelMap> map;
  if (!ReadChecked(Current().path, map, problems)) return false;
  LevelMapLibrary::Put(Current().stem, std::move(map));
  return true;
}

// Empties the record only; the map already put in LevelMapLibrary is not removed here.
void Clear() { Current() = {}; }

}  // namespace MapOverride
