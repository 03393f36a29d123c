#pragma once
#include <string>
#include <string_view>

namespace hush {

/// Resolves an asset name relative to the assets folder ("art/hero.png", "data/modes.json")
/// to a file that exists. Built assets (PNG rasterised from SVG, synthesised sounds) live in
/// the build tree's assets/ folder; hand-written ones in the source tree's assets/. Looked up
/// in order: $HUSH_ASSETS_DIR, <executable dir>/../assets (the build tree: build/app/x ->
/// build/assets), <executable dir>/assets, the build tree and then the source tree this
/// program was compiled from. Returns the first existing file, or the source-tree path when
/// none exists (so the caller's error line names a meaningful place). Absolute paths and
/// paths that exist as given are returned unchanged.
std::string AssetPath(std::string_view name);

}  // namespace hush
