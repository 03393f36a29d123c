#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hush {

/// Pixels in memory, 8-bit RGBA in that byte order, rows top to bottom. Screenshots and tests
/// read frames through it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  /// The RGBA value of one pixel packed as 0xRRGGBBAA.
  uint32_t At(int x, int y) const;
  /// Writes a PNG; false (with one error line naming the file) when it cannot.
  bool SavePng(const std::string& path) const;
  /// Reads a PNG (or any format the image loader knows); false with one error line on failure.
  static bool LoadFile(const std::string& path, Image& out);
};

}  // namespace hush
