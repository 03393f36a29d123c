#pragma once
#include <vector>

#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace hush {

/// The textures of a skeleton's regions, looked up once per body rather than per quad.
class SkeletonTextures {
 public:
  /// Loads (through the texture cache) the art sheet of every region of `data`.
  void Bind(const SkeletonData* data);
  /// The texture of a region of the bound data.
  const TextureRef& For(const RegionData* region) const;

 private:
  const SkeletonData* data_ = nullptr;
  std::vector<TextureRef> byRegion_;
};

}  // namespace hush
