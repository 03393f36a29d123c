/*
 * Builds the complete WAV image in one string, header first and samples after, then writes it in a
 * single call; the sizes in the header come from the clip length, so nothing is patched
 * afterwards.
 */
#include "tools/sfx/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sfx {

namespace {
// Low byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool WriteWav(const std::string& path, const Buffer& clip, uint64_t ditherSeed) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, kSampleRate);
  Put32(bytes, kSampleRate * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  Rng rng(ditherSeed);
  for (float s : clip) {
    // Silence stays exact zero so fades end on a true zero sample.
    const double dither = s == 0.0f ? 0.0 : (rng.Uniform() - rng.Uniform());
    // Clamping must precede the cast: 1.001 scales to about 32800, which int16_t cannot hold, and
    // becomes 32767.
    const double v = std::clamp(std::round(s * 32767.0 + dither), -32768.0, 32767.0);
    Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace sfx
