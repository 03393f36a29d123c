#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hush {

/// Where the game's files are found at run time. A relative asset name such as
/// "data/modes.json" or "art/player.png" is looked up, in order, in the folders added with
/// AddSearchFolder, $HUSH_ASSETS_DIR, then the folders of InstalledFolders for the executable's
/// folder. An installed game (one with <prefix>/share/hushrooms beside its bin/) looks nowhere
/// else; a game run from its build tree goes on to the build tree's generated assets
/// (rasterised art, synthesised sound), then the source tree's assets folder. Absolute paths
/// are returned as given.
class Assets {
 public:
  /// The folders an executable in exeFolder reads its assets from, best first, and whether
  /// they make an installed layout (then the build and source trees are never read).
  struct Layout {
    std::vector<std::filesystem::path> folders;
    bool installed = false;
  };
  /// The layout for an executable in exeFolder: <exe>/../share/hushrooms (installed),
  /// else <exe>/assets and <exe>/../assets (a copied build).
  static Layout InstalledFolders(const std::filesystem::path& exeFolder);

  /// The full path of an asset; when no folder has it, the source-tree path (so an error line
  /// can name the file that was expected).
  static std::filesystem::path Find(std::string_view relative);
  /// Whether an asset exists in any folder.
  static bool Exists(std::string_view relative);
  /// Reads a whole text asset; false and one error line naming the file when it is missing.
  static bool ReadText(std::string_view relative, std::string& out);
  /// Puts a folder in front of the search (packaged builds, tests).
  static void AddSearchFolder(const std::filesystem::path& folder);
  /// Forgets added folders.
  static void ClearSearchFolders();
  /// The source tree's assets folder.
  static std::filesystem::path SourceFolder();
  /// The build tree's generated assets folder.
  static std::filesystem::path BuildFolder();
};

}  // namespace hush
