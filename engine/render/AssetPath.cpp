#include "engine/render/AssetPath.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace hush {
namespace {
namespace fs = std::filesystem;

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> Roots() {
  std::vector<fs::path> roots;
  if (const char* env = std::getenv("HUSH_ASSETS_DIR"); env && *env) roots.emplace_back(env);
  fs::path exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    roots.push_back(exeDir.parent_path() / "assets");
    roots.push_back(exeDir / "assets");
    roots.push_back(exeDir.parent_path() / "share" / "hushrooms" / "assets");
  }
  roots.emplace_back(HUSH_BINARY_DIR "/assets");
  roots.emplace_back(HUSH_SOURCE_DIR "/assets");
  return roots;
}
}  // namespace

std::string AssetPath(std::string_view name) {
  fs::path given(name);
  std::error_code ec;
  if (given.is_absolute() || fs::exists(given, ec)) return given.string();
  for (const fs::path& root : Roots()) {
    fs::path candidate = root / given;
    if (fs::exists(candidate, ec)) return candidate.string();
  }
  return (fs::path(HUSH_SOURCE_DIR "/assets") / given).string();
}

}  // namespace hush
