/*
 * Hands the path that Assets::Find returns back as a string.
 */
#include "engine/render/AssetPath.h"

#include "engine/core/Assets.h"

namespace hush {

std::string AssetPath(std::string_view name) { return Assets::Find(name).string(); }

}  // namespace hush
