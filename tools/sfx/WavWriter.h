#pragma once
#include <string>

#include "tools/sfx/Dsp.h"

namespace sfx {

/// Writes a mono 16-bit PCM WAV file at kSampleRate, with triangular dither. False on an I/O error.
bool WriteWav(const std::string& path, const Buffer& clip, uint64_t ditherSeed);

}  // namespace sfx
