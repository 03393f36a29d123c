/*
 * Moves RGBA pixels between memory and image files through SDL surfaces. Loading converts whatever
 * format the file had into tightly packed rows, the layout that At and SavePng rely on. Each
 * surface is freed on every path once it has been created.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace hush {

uint32_t Image::At(int x, int y) const {
  // Outside the image the result is 0, the same as a transparent black pixel.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  // Bytes 255, 128, 0, 255 give 0xFF8000FF.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) {
    Log::Error("Cannot write " + path + ": the image is empty");
    return false;
  }
  // The surface borrows the pixel buffer without copying it, so pixels must hold width * height *
  // 4 bytes and outlive the surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool Image::LoadFile(const std::string& path, Image& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Cannot read image " + path + ": " + IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Cannot read image " + path + ": " + SDL_GetError());
    return false;
  }
  // The output is first touched here, so a failed load leaves it as it was.
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row because a surface's pitch may be larger than its width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&out.pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace hush
