/*
 * Builds sprites from image assets and converts their pixel regions to world units, with WorldSize
 * measuring whatever SourceRect resolves.
 */
#include "engine/render/Sprite.h"

#include <filesystem>

namespace hush {

Sprite Sprite::Load(std::string_view assetName, float pixelsPerUnit) {
  Sprite s;
  s.texture = Texture::Load(assetName);
  s.pixelsPerUnit = pixelsPerUnit;
  s.name = std::filesystem::path(assetName).stem().string();
  return s;
}

RectF Sprite::SourceRect() const {
  if (!region.Empty() || !texture) return region;
  return {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

glm::vec2 Sprite::WorldSize() const {
  RectF r = SourceRect();
  // A zero or negative scale takes the default, so 256 pixels then measure 2 units.
  float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return {r.w / ppu, r.h / ppu};
}

}  // namespace hush
