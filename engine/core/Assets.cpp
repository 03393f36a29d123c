/*
 * Turns an asset name into a path by probing folders in turn; the first one holding the file wins.
 * Find does the search, and Exists and ReadText go through it, so they agree on which copy is
 * meant. The added folders are shared by the whole process, while the layout around the executable
 * is worked out once, by the first search that gets that far.
 */
#include "engine/core/Assets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"

#ifndef HUSH_SOURCE_ASSETS_DIR
#define HUSH_SOURCE_ASSETS_DIR "assets"
#endif
#ifndef HUSH_BUILD_ASSETS_DIR
#define HUSH_BUILD_ASSETS_DIR "assets"
#endif

namespace hush {
namespace {
// Built on first use, so static initialisers elsewhere can already add folders.
std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}
}  // namespace

std::filesystem::path ExecutableFolder();

std::filesystem::path Assets::SourceFolder() { return HUSH_SOURCE_ASSETS_DIR; }
std::filesystem::path Assets::BuildFolder() { return HUSH_BUILD_ASSETS_DIR; }

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An unreadable link gives an empty path, for which InstalledFolders returns no folders.
  return ec ? std::filesystem::path() : exe.parent_path();
}

Assets::Layout Assets::InstalledFolders(const std::filesystem::path& exeFolder) {
  Layout layout;
  if (exeFolder.empty()) return layout;
  std::error_code ec;
  // For /opt/game/bin this is /opt/game/share/hushrooms.
  auto shared = exeFolder.parent_path() / "share" / "hushrooms";
  if (std::filesystem::is_directory(shared, ec)) {
    // Installed: its own copy of every asset, whatever build tree it came from (that may be
    // gone, or be a different version by now).
    layout.folders.push_back(shared);
    layout.installed = true;
    return layout;
  }
  layout.folders = {exeFolder / "assets", exeFolder.parent_path() / "assets"};
  return layout;
}

std::filesystem::path Assets::Find(std::string_view relative) {
  std::error_code ec;
  std::filesystem::path asIs(relative);
  if (asIs.is_absolute()) return asIs;
  for (auto& folder : Folders()) {
    auto p = folder / relative;
    // With the ec overload a failed check counts as not found instead of throwing, and the search
    // goes on.
    if (std::filesystem::exists(p, ec)) return p;
  }
  if (const char* env = std::getenv("HUSH_ASSETS_DIR"); env && *env) {
    auto p = std::filesystem::path(env) / relative;
    if (std::filesystem::exists(p, ec)) return p;
  }
  // An installed or copied build keeps its assets beside the executable.
  static const Layout layout = InstalledFolders(ExecutableFolder());
  for (auto& folder : layout.folders) {
    auto p = folder / relative;
    if (std::filesystem::exists(p, ec)) return p;
  }
  // Ends the search even when the file is absent, so a build tree never fills a gap in an
  // installed copy. front() exists here because installed is set only after a folder was pushed.
  if (layout.installed) return layout.folders.front() / relative;
  auto built = BuildFolder() / relative;
  if (std::filesystem::exists(built, ec)) return built;
  return SourceFolder() / relative;
}

bool Assets::Exists(std::string_view relative) {
  std::error_code ec;
  return std::filesystem::exists(Find(relative), ec);
}

bool Assets::ReadText(std::string_view relative, std::string& out) {
  auto path = Find(relative);
  if (int error = ReadWholeFile(path, out)) {
    Log::Error(error == ENOENT ? "Assets: missing file " + path.string()
                               : "Assets: cannot read " + path.string() + ": " + std::strerror(error));
    return false;
  }
  return true;
}

// The newest folder goes first: adding A, then B, searches B before A.
void Assets::AddSearchFolder(const std::filesystem::path& folder) { Folders().insert(Folders().begin(), folder); }

void Assets::ClearSearchFolders() { Folders().clear(); }

}  // namespace hush
