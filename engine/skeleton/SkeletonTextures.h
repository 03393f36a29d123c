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
  /// The region's art sheet as a white silhouette (what a tint colours flat, for a rim): every
  /// texel white, those at most half covered clear (a soft contact shadow leaves no rim), the
  /// rest as covered as they are. Made on the first call, shared by every body of that sheet.
  const TextureRef& SilhouetteFor(const RegionData* region);

 private:
  const SkeletonData* data_ = nullptr;
  std::vector<TextureRef> byRegion_;
  std::vector<TextureRef> silhouettes_;
};

}  // namespace hush
