#pragma once
#include <string>
#include <string_view>

namespace hush {

/// The file of an asset name such as "art/hero.png": a short form of Assets::Find
/// (engine/core/Assets.h), which looks in the build tree's generated assets first (rasterised
/// art), then the source tree's assets; $HUSH_ASSETS_DIR and folders beside the executable too.
std::string AssetPath(std::string_view name);

}  // namespace hush
