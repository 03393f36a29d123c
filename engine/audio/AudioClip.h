#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hush {

/// A sound: 16-bit PCM samples (interleaved when stereo) with their rate. Clips are shared and
/// immutable, so a back-end can keep one alive while it plays.
///
/// A clip opened from a file knows its format and length from the file's header alone; its
/// samples are read in one go the first time anything asks for them (or on a loader thread
/// before that), so a run whose sound goes nowhere never reads them at all.
///
/// A streamed clip (a music loop: 14 MB a minute once decoded) is decoded a little at a time
/// while it plays, by the output, from its file; its samples are held whole only when an output
/// that cannot stream it asks for them. A streamed clip may also be awaited: its file is not
/// there yet (a browser fetches the music after the menu is up), and its header is read when
/// Arrived first finds the file.
class AudioClip {
 public:
  /// A clip over samples already in memory (tests, generated sounds).
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                      std::vector<int16_t> samples);
  /// Reads and checks the header of a PCM WAV file (16-bit, mono or stereo, any rate); the
  /// samples follow on first use. On failure returns null and sets error to what was wrong,
  /// without the file name (callers name it with context).
  static std::shared_ptr<const AudioClip> OpenWav(const std::filesystem::path& path, std::string& error);
  /// OpenWav, and the samples read at once.
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);
  /// Reads the header of an Ogg Vorbis file (mono or stereo, any rate); the samples are decoded
  /// to 16-bit on first use. On failure returns null and sets error, without the file name.
  static std::shared_ptr<const AudioClip> OpenVorbis(const std::filesystem::path& path, std::string& error);
  /// OpenVorbis, for a clip that plays as a stream.
  static std::shared_ptr<const AudioClip> OpenStream(const std::filesystem::path& path, std::string& error);
  /// A streamed Ogg Vorbis clip whose file comes later. Until Arrived says so, it has no format
  /// and no length, and plays as silence.
  static std::shared_ptr<const AudioClip> Awaited(const std::filesystem::path& path);
  /// OpenVorbis for a name ending in ".ogg", OpenWav for any other.
  static std::shared_ptr<const AudioClip> Open(const std::filesystem::path& path, std::string& error);
  /// Open, and the samples read at once.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, std::string& error);

  /// The clip's name: the file stem for clips from files.
  const std::string& name() const { return name_; }
  /// Frames per second.
  int sampleRate() const { return sampleRate_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Sample frames (one sample per channel each).
  size_t frameCount() const { return frames_; }
  /// Duration in seconds.
  float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }
  /// The interleaved samples, read from the file first if they are not in memory yet. Empty,
  /// after one error line naming the file, when the file can no longer be read. Safe to call
  /// from several threads.
  const std::vector<int16_t>& samples() const;
  /// Whether the samples are in memory (a clip from memory always; a clip from a file once
  /// something asked for them).
  bool samplesLoaded() const { return loaded_.load(std::memory_order_acquire); }
  /// Whether the clip plays as a stream decoded from its file.
  bool streamed() const { return streamed_; }
  /// The clip's file (empty for a clip from memory).
  const std::filesystem::path& path() const { return span_.path; }
  /// Whether the clip can be played: always, but for an awaited clip whose file has not come.
  /// For one, looks for the file and reads its header once it is there (the file must appear
  /// whole, as a rename or a single write puts it); a file that comes and is not a clip we play
  /// gets one error line naming it, and the clip stays silent. Called from the game's thread;
  /// format and length are to be read only once this said true.
  bool Arrived() const;

  /// A clip over samples in memory.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  /// Where a clip's samples lie in its file.
  struct FileSpan {
    std::filesystem::path path;
    uint64_t offset = 0;
    /// Bytes of 16-bit samples: as stored, or once decoded.
    uint64_t bytes = 0;
    /// Whether the file is compressed (Ogg Vorbis) rather than PCM at offset.
    bool vorbis = false;
  };
  /// A clip whose samples stay in its file until asked for.
  AudioClip(std::string name, int sampleRate, int channels, FileSpan span, bool streamed = false);

 private:
  void ReadSamples() const;
  std::vector<int16_t> DecodeVorbis() const;

  enum class Arrival { Here, Awaited, Broken };

  std::string name_;
  // Set once more when an awaited clip arrives (on the game's thread, before any output sees it).
  mutable int sampleRate_;
  mutable int channels_;
  mutable size_t frames_;
  mutable FileSpan span_;
  bool streamed_ = false;
  mutable Arrival arrival_ = Arrival::Here;
  mutable std::once_flag readOnce_;
  mutable std::atomic<bool> loaded_{false};
  mutable std::vector<int16_t> samples_;
};

/// How clips are held everywhere: shared, never modified after loading.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hush
