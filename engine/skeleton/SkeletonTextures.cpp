#include "engine/skeleton/SkeletonTextures.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace hush {

namespace {
// Texels covered up to this much get no silhouette: a contact shadow (about 0.42) or a glow is
// not part of the body's outline.
constexpr int kSilhouetteAlphaFloor = 128;

TextureRef MakeSilhouette(const TextureRef& sheet) {
  SDL_Surface* source = sheet->surface();
  if (!source || sheet->isPlaceholder()) return sheet;
  SDL_Surface* copy = SDL_DuplicateSurface(source);
  if (!copy) return sheet;
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = static_cast<uint8_t*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch;
    for (int x = 0; x < copy->w; ++x) {
      uint8_t* texel = row + 4 * x;  // RGBA bytes
      int alpha = texel[3];
      texel[0] = texel[1] = texel[2] = 255;
      texel[3] = static_cast<uint8_t>(std::max(0, alpha - kSilhouetteAlphaFloor) * 255 / (255 - kSilhouetteAlphaFloor));
    }
  }
  SDL_UnlockSurface(copy);
  return Texture::FromSurface(copy, sheet->name() + " (silhouette)");
}
}  // namespace

void SkeletonTextures::Bind(const SkeletonData* data) {
  data_ = data;
  byRegion_.clear();
  silhouettes_.clear();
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

const TextureRef& SkeletonTextures::SilhouetteFor(const RegionData* region) {
  if (silhouettes_.empty()) {
    // One silhouette per sheet for the whole run: every monster of a kind draws its rim from it.
    static std::map<uint64_t, std::weak_ptr<const Texture>> made;
    silhouettes_.resize(byRegion_.size());
    std::map<uint64_t, TextureRef> bySheet;
    for (size_t i = 0; i < byRegion_.size(); ++i) {
      const TextureRef& sheet = byRegion_[i];
      TextureRef& silhouette = bySheet[sheet->id()];
      if (!silhouette) {
        silhouette = made[sheet->id()].lock();
        if (!silhouette) {
          silhouette = MakeSilhouette(sheet);
          made[sheet->id()] = silhouette;
        }
      }
      silhouettes_[i] = silhouette;
    }
  }
  return silhouettes_[static_cast<size_t>(region - data_->regions.data())];
}

}  // namespace hush
