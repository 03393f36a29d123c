#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace hush {

namespace {

// Files larger than this are not sound effects or loops of ours; refuse rather than exhaust memory.
constexpr size_t kMaxWavBytes = 64u * 1024u * 1024u;

uint32_t Read32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels < 1 ? 1 : channels), samples_(std::move(samples)) {}

AudioClipPtr AudioClip::FromSamples(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

AudioClipPtr AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "missing clip file";
    return nullptr;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxWavBytes) {
    error = ec ? "unreadable clip file" : "clip file larger than 64 MB";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file (expected a RIFF/WAVE header)";
    return nullptr;
  }
  int channels = 0, rate = 0, bits = 0, format = 0;
  const unsigned char* data = nullptr;
  size_t dataBytes = 0;
  // Walk the chunks; each is padded to an even length.
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + pos;
    const size_t len = Read32(chunk + 4);
    const size_t body = pos + 8;
    if (len > bytes.size() - body) {
      error = "truncated WAV chunk";
      return nullptr;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0 && len >= 16) {
      format = Read16(chunk + 8);
      channels = Read16(chunk + 10);
      rate = static_cast<int>(Read32(chunk + 12));
      bits = Read16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataBytes = len;
    }
    pos = body + len + (len & 1);
  }
  if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000) {
    error = "unsupported WAV format (expected 16-bit PCM, mono or stereo)";
    return nullptr;
  }
  if (!data) {
    error = "WAV file has no data chunk";
    return nullptr;
  }
  std::vector<int16_t> samples(dataBytes / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Read16(data + 2 * i));
  if (samples.size() % static_cast<size_t>(channels) != 0) samples.pop_back();
  return FromSamples(path.stem().string(), rate, channels, std::move(samples));
}

}  // namespace hush
