/*
 * Makes the sprites, world objects, floors and UI elements that samples are assembled from, with
 * generated textures in place of image files. Sprites get their size through pixels per unit: the
 * texture keeps its pixel count and the requested world size sets the scale. The makers return
 * pointers to objects or components that are already set up, so a caller can go on changing them.
 * Focus instead searches the render system's existing virtual cameras, so the main one has to be
 * created before it is called.
 */
#include "app/sandbox/SampleKit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace hush::SampleKit {
namespace {
constexpr int kDiskTexturePixels = 64;
constexpr float kDiskOutlinePixels = 5.0f;
constexpr uint32_t kFloorLight = 0xe9d3b0ff;
constexpr uint32_t kFloorDark = 0xc98f6bff;
constexpr int kFloorSortingLayer = -10;

TextureRef MakeDisk(uint32_t rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiskTexturePixels, kDiskTexturePixels, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  float r = kDiskTexturePixels * 0.5f;
  for (int y = 0; y < kDiskTexturePixels; ++y) {
    for (int x = 0; x < kDiskTexturePixels; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Opaque up to 31 pixels from the centre, then fading to nothing at 32, which smooths the
      // rim. At x = 63, y = 31 the distance is about 31.5, so alpha is about 0.5 and the byte
      // stored is 126.
      float a = std::clamp(r - d, 0.0f, 1.0f);
      bool outline = d > r - kDiskOutlinePixels;
      // Rows are stepped by pitch, since SDL may pad them beyond width times 4 bytes.
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = outline ? 0x2b : (rgb >> 16) & 0xFF;
      p[1] = outline ? 0x22 : (rgb >> 8) & 0xFF;
      p[2] = outline ? 0x35 : rgb & 0xFF;
      p[3] = static_cast<uint8_t>(a * 255.0f);
    }
  }
  return Texture::FromSurface(s, "disk");
}
}  // namespace

Sprite DiskSprite(uint32_t rgb, float units) {
  // A 0.5 unit disk gets 64 / 0.5 = 128 pixels per unit; units must not be zero.
  return Sprite{
      .texture = MakeDisk(rgb), .pixelsPerUnit = kDiskTexturePixels / units, .name = "disk"};
}

Sprite SquareSprite(uint32_t rgba, float units) {
  return Sprite{
      .texture = Texture::Solid(4, 4, rgba), .pixelsPerUnit = 4.0f / units, .name = "square"};
}

GameObject* SpriteObject(const std::string& name, glm::vec2 at, Sprite sprite, int sortingOrder,
                         Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().localPosition = {at.x, at.y, 0.0f};
  go->AddComponent<SpriteRenderer>(std::move(sprite))->sortingOrder = sortingOrder;
  return go;
}

GameObject* Floor(const std::string& name, glm::vec2 centre, int tilesX, int tilesY) {
  TextureRef light = Texture::Solid(4, 4, kFloorLight);
  TextureRef dark = Texture::Solid(4, 4, kFloorDark);
  GameObject* floor = GameObject::Create(name);
  floor->transform().localPosition = {centre.x, centre.y, 0.0f};
  for (int y = 0; y < tilesY; ++y) {
    for (int x = 0; x < tilesX; ++x) {
      GameObject* tile = GameObject::Create("Tile", &floor->transform());
      // The half-tile shift puts tile centres evenly about the floor's origin: 16 tiles run from
      // -7.5 to 7.5, with edges at -8 and 8.
      tile->transform().localPosition = {x - tilesX * 0.5f + 0.5f, y - tilesY * 0.5f + 0.5f, 0.0f};
      auto* sr = tile->AddComponent<SpriteRenderer>();
      sr->sprite =
          Sprite{.texture = (x + y) % 2 ? light : dark, .pixelsPerUnit = 4.0f, .name = "tile"};
      sr->sortingLayer = kFloorSortingLayer;
    }
  }
  return floor;
}

UiImage* Box(const std::string& name, RectTransform* parent, const RectSpec& spec, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent, spec);
  auto* image = rt->gameObject()->AddComponent<UiImage>();
  image->color = color;
  return image;
}

Text* Label(const std::string& name, RectTransform* parent, const RectSpec& spec,
            std::string_view text, float size, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent, spec);
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

void Focus(Transform* target, float orthographicSize) {
  for (VirtualCamera* v : RenderSystem::Get().virtualCameras()) {
    // The first caller wins: a camera that already follows something keeps both its target and its
    // size.
    if (v->gameObject()->name != "Main Virtual Camera" || v->follow()) continue;
    v->SetFollow(target);
    v->orthographicSize = orthographicSize;
  }
}

}  // namespace hush::SampleKit
