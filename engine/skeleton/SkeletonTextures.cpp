/*
 * Keeps one texture per region, in region order, and asks for each distinct image once per Bind.
 */
#include "engine/skeleton/SkeletonTextures.h"

#include <map>
#include <string>

namespace hush {

void SkeletonTextures::Bind(const SkeletonData* data) {
  data_ = data;
  byRegion_.clear();
  if (!data) return;
  std::map<std::string, TextureRef> sheets;
  for (const RegionData& r : data->regions) {
    auto it = sheets.find(r.image);
    if (it == sheets.end())
      it = sheets.emplace(r.image, Texture::Load("art/" + r.image + ".png")).first;
    byRegion_.push_back(it->second);
  }
}

const TextureRef& SkeletonTextures::For(const RegionData* region) const {
  // The pointer's distance from the first region is the index, so `region` must point into
  // data_->regions.
  return byRegion_[static_cast<size_t>(region - data_->regions.data())];
}

}  // namespace hush
