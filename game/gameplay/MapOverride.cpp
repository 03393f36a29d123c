#include "game/gameplay/MapOverride.h"

#include <filesystem>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/ReadWholeFile.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/gameplay/LevelProject.h"

namespace MapOverride {
namespace {

namespace fs = std::filesystem;

struct Played {
  fs::path path;
  std::string stem;
};

Played& Current() {
  static Played played;
  return played;
}

// The level project a map keeps to: the one in its own folder or a folder above (a designer's
// copy of the levels), else the one shipped with the game.
fs::path ProjectFor(const fs::path& map) {
  std::error_code ec;
  fs::path folder = fs::absolute(map, ec).parent_path();
  for (int up = 0; up < 4 && !folder.empty(); ++up) {
    if (fs::exists(folder / LevelProject::kFileName, ec)) return folder / LevelProject::kFileName;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return hush::Assets::Find(std::string(LevelMapNames::kFolder) + "/" + std::string(LevelProject::kFileName));
}

bool ReadChecked(const fs::path& path, std::shared_ptr<LevelMap>& out, std::vector<std::string>& problems) {
  problems.clear();
  std::string text;
  if (hush::ReadWholeFile(path, text) != 0) {
    problems.push_back(path.string() + ": cannot be read");
    return false;
  }
  fs::path folder = path.parent_path();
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
  if (!LevelProject::ReadFile(ProjectFor(path).string(), project, error)) {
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
  if (!Active()) return false;
  std::shared_ptr<LevelMap> map;
  if (!ReadChecked(Current().path, map, problems)) return false;
  LevelMapLibrary::Put(Current().stem, std::move(map));
  return true;
}

void Clear() { Current() = {}; }

}  // namespace MapOverride
