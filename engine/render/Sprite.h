#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace hush {

/// Pixels of art per world unit for sprites that do not say otherwise (a character of about one
/// unit is drawn from art about 128 px tall).
constexpr float kDefaultPixelsPerUnit = 128.0f;

/// A region of a texture drawn as a quad, with a pivot and a scale from pixels to world units.
/// A value type: copying shares the texture.
struct Sprite {
  TextureRef texture;
  /// Region in texture pixels (top-left origin); empty means the whole texture.
  RectF region{};
  /// The point the sprite is placed at, as a fraction of its size from the bottom-left.
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  /// Name of the sprite (game code parses some sprite names).
  std::string name{};

  /// A sprite of the whole image loaded through Texture::Load, named after the file's stem.
  static Sprite Load(std::string_view assetName, float pixelsPerUnit = kDefaultPixelsPerUnit);
  /// Whether a texture is set.
  bool valid() const { return texture != nullptr; }
  /// The region actually used (the whole texture when region is empty).
  RectF SourceRect() const;
  /// Size in world units (region size divided by pixelsPerUnit).
  glm::vec2 WorldSize() const;
};

}  // namespace hush
