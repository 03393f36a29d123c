#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hush {

/// A decoded sound: 16-bit PCM samples (interleaved when stereo) with their rate. Clips are
/// shared and immutable, so a back-end can keep one alive while it plays.
class AudioClip {
 public:
  /// A clip over samples already in memory (tests, generated sounds).
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                      std::vector<int16_t> samples);
  /// Decodes a PCM WAV file (16-bit, mono or stereo, any rate). On failure returns null and
  /// sets error to what was wrong, without the file name (callers name it with context).
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);

  /// The clip's name: the file stem for loaded clips.
  const std::string& name() const { return name_; }
  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Sample frames (one sample per channel each).
  size_t frameCount() const { return samples_.size() / static_cast<size_t>(channels_); }
  /// Duration in seconds.
  float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }
  /// The interleaved samples.
  const std::vector<int16_t>& samples() const { return samples_; }

  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

/// How clips are held everywhere: shared, never modified after loading.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hush
