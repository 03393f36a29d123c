/*
 * Moves RGBA pixels between memory and image files through SDL_image. Loading converts the decoded
 * picture to four bytes per pixel and packs its rows without padding, the layout that reading a
 * pixel and saving rely on. Saving encodes a PNG into a byte vector and then writes that vector to
 * disk in one call.
 */
#include "engine/render/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace hush {

// Coordinates outside the image give 0, the same value as a fully transparent black pixel. Bytes
// 12 34 56 78 (hex) give 0x12345678 whatever the machine's byte order.
uint32_t Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) {
    Log::Error("Cannot write " + path + ": the image is empty");
    return false;
  }
  // The surface borrows the pixels instead of copying them, so freeing it leaves the image intact.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  // Encoded in memory first and written with every write checked: the library's own file
  // output reports success on a full disk and leaves an empty file behind.
  std::vector<uint8_t> encoded;
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) {
    SDL_FreeSurface(s);
    Log::Error("Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  sink->hidden.unknown.data1 = &encoded;
  sink->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
  };
  sink->seek = [](SDL_RWops* ops, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1)->size());
  };
  sink->close = [](SDL_RWops* ops) -> int {
    SDL_FreeRW(ops);
    return 0;
  };
  // The final 1 makes SDL_image close the sink, which runs the close callback above and frees it;
  // it must not be freed again here.
  int rc = IMG_SavePNG_RW(s, sink, 1);
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file && std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
  int error = errno;
  // Buffered bytes may reach the disk only at fclose, so its failure counts too. The errno of an
  // earlier failure was saved first and is kept.
  if (file && std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    Log::Error("Cannot write " + path + ": " + std::strerror(error));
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
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because the surface's pitch may be larger than width * 4.
    std::memcpy(&out.pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace hush
