#pragma once
#include <cstdint>
#include <string>

#include "tools/sfx/Dsp.h"

namespace sfx {

/// Writes samples at kSampleRate (one channel, or two interleaved) as an Ogg Vorbis file at the
/// given variable-bitrate quality (-0.1 smallest .. 1 best). The stream's serial number comes
/// from the caller, so one recipe always writes the same bytes. False with a reason on failure.
bool WriteOgg(const std::string& path, const Buffer& samples, int channels, float quality,
              int serial, std::string& error);

}  // namespace sfx
