/*
 * Builds a throwaway install tree under the temp directory and checks which asset folders are
 * picked for a binary in its bin folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Assets.h"

namespace hush {
namespace {
namespace fs = std::filesystem;

struct TempPrefix {
  // The process id keeps test processes running side by side out of each other's tree.
  fs::path root = fs::temp_directory_path() / ("hush-prefix-" + std::to_string(::getpid()));
  TempPrefix() { fs::create_directories(root / "bin"); }
  ~TempPrefix() { fs::remove_all(root); }
};

TEST(AssetsLayout, AnInstalledGameReadsOnlyItsSharedFolder) {
  TempPrefix prefix;
  fs::create_directories(prefix.root / "share" / "hushrooms" / "data");
  // A stray assets folder beside the binary must not shadow the installed copy.
  fs::create_directories(prefix.root / "bin" / "assets");
  Assets::Layout layout = Assets::InstalledFolders(prefix.root / "bin");
  EXPECT_TRUE(layout.installed);
  // Stops here on a wrong count, since front() on an empty list is undefined.
  ASSERT_EQ(layout.folders.size(), 1u);
  EXPECT_EQ(layout.folders.front(), prefix.root / "share" / "hushrooms");
}

}  // namespace
}  // namespace hush
