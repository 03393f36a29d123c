/*
 * Draws a white disc pixel by pixel into a surface and wraps its texture in a sprite, falling back
 * to the placeholder texture when no surface can be made.
 */
#include "game/scenes/EconomyArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace EconomyArt {
namespace {
// Large enough that the wheel (about 700 canvas units across) stays crisp on a 1080p screen.
constexpr int kDiscPixels = 512;
}  // namespace

hush::Sprite Disc() {
  // Built on the first call and kept, the placeholder included, so later calls draw nothing.
  static hush::TextureRef texture = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return hush::Texture::Placeholder();
    const float r = kDiscPixels * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y) {
      auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < kDiscPixels; ++x) {
        float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
        // Coverage falls over the last pixel: with r = 256, a distance of 255.5 gives 0.5, stored
        // as 128.
        float alpha = std::clamp(r - d, 0.0f, 1.0f);
        uint8_t* p = row + x * 4;
        p[0] = p[1] = p[2] = 0xFF;
        p[3] = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
      }
    }
    return hush::Texture::FromSurface(s, "economy disc");
  }();
  hush::Sprite sprite;
  sprite.texture = texture;
  sprite.name = "disc";
  return sprite;
}

}  // namespace EconomyArt
