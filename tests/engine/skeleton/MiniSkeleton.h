#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonLoader.h"

namespace hush {

/// The small fixture skeleton (a body, a hat and a back slot, a few skins and animations), loaded once.
inline std::shared_ptr<const SkeletonData> MiniSkeleton() {
  static auto data = SkeletonLoader::Load(std::string(HUSH_FIXTURES_DIR) + "/skeleton/mini.json");
  return data;
}

}  // namespace hush
