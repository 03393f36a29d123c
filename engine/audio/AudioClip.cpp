/*
 * Opens WAV and Ogg Vorbis files by their headers and brings their samples into memory as 16-bit
 * PCM on first request. The openers check the format and record in a FileSpan where the samples
 * are and how many bytes they fill once decoded. The first request for samples opens the file
 * again from that span, so the file must stay unchanged in between. A once flag makes one thread
 * do the reading while others wait. An awaited clip starts without a format and copies it, with
 * length and span, from the header when its file turns up.
 */
#include "engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace hush {

namespace {

// Files larger than this are not sound effects or loops of ours; refuse rather than exhaust memory.
constexpr uint64_t kMaxWavBytes = 64u * 1024u * 1024u;
// A decoded clip larger than this is not one of ours either (90 s of 48 kHz stereo is 17 MB).
constexpr uint64_t kMaxDecodedBytes = 64u * 1024u * 1024u;
// The "fmt " fields we read: format, channels, rate, byte rate, block align, bits.
constexpr size_t kFormatBytes = 16;

// WAV numbers are little-endian whatever the host: the bytes 44 AC 00 00 (hex) give 44100. Each
// byte is widened to unsigned first, because shifting a promoted int by 24 could run into its sign
// bit.
uint32_t Read32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads exactly `bytes` at `offset`, in as few calls as the system allows; false on an error or
// an early end of file.
bool ReadAt(int fd, uint64_t offset, void* into, size_t bytes) {
  auto* out = static_cast<unsigned char*>(into);
  size_t done = 0;
  // pread may return fewer bytes than asked, so the loop goes on from where it stopped. An
  // interrupted call is retried; zero means the file ended early and counts as failure.
  while (done < bytes) {
    ssize_t n = ::pread(fd, out + done, bytes - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// An open Vorbis stream, closed whatever way we leave.
class VorbisStream {
 public:
  explicit VorbisStream(const std::filesystem::path& path)
      : open_(ov_fopen(path.c_str(), &file_) == 0) {}
  ~VorbisStream() {
    if (open_) ov_clear(&file_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  bool open() const { return open_; }
  OggVorbis_File* file() { return &file_; }

 private:
  // Must stay declared before open_: members are initialized in this order, and the initializer of
  // open_ fills file_ through ov_fopen. The other way round, file_{} would wipe the stream just
  // opened.
  OggVorbis_File file_{};
  bool open_;
};

// Owns a file descriptor and closes it on every return path of the function using it. Copying is
// deleted because two owners would close the same descriptor twice.
class File {
 public:
  explicit File(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// At least one channel is assumed, so the frame count never divides by zero. Five samples in
// stereo make 2 frames. No file is involved, so the clip counts as loaded from the start.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels < 1 ? 1 : channels),
      frames_(samples.size() / static_cast<size_t>(channels_)),
      samples_(std::move(samples)) {
  loaded_.store(true, std::memory_order_release);
}

// Two bytes make one sample, so a stereo span of 8 bytes holds 4 samples, or 2 frames. The loaded
// flag stays false until the samples are read.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, FileSpan span, bool streamed)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels < 1 ? 1 : channels),
      frames_(static_cast<size_t>(span.bytes / 2) / static_cast<size_t>(channels_)),
      span_(std::move(span)),
      streamed_(streamed) {}

AudioClipPtr AudioClip::FromSamples(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

AudioClipPtr AudioClip::OpenWav(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "missing clip file";
    return nullptr;
  }
  File file(path);
  struct stat st {};
  // The size is taken from the open descriptor, so it describes the same file that the reads below
  // use, even if the path is replaced meanwhile.
  if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0) {
    error = "unreadable clip file";
    return nullptr;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size > kMaxWavBytes) {
    error = "clip file larger than 64 MB";
    return nullptr;
  }
  unsigned char header[12];
  if (size < sizeof header || !ReadAt(file.fd(), 0, header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0) {
    error = "not a WAV file (expected a RIFF/WAVE header)";
    return nullptr;
  }
  int channels = 0, rate = 0, bits = 0, format = 0;
  bool hasData = false;
  uint64_t dataOffset = 0, dataBytes = 0;
  // Walk the chunk headers, reading only the format's body; each chunk is padded to an even length.
  for (uint64_t pos = 12; pos + 8 <= size;) {
    unsigned char chunk[8];
    if (!ReadAt(file.fd(), pos, chunk, sizeof chunk)) {
      error = "unreadable clip file";
      return nullptr;
    }
    const uint64_t len = Read32(chunk + 4);
    const uint64_t body = pos + 8;
    // The loop condition keeps body within size, so the subtraction can't wrap. Comparing this way
    // also avoids adding an untested length to the position.
    if (len > size - body) {
      error = "truncated WAV chunk";
      return nullptr;
    }
    // A format chunk that is too short is skipped like an unknown one; format then stays 0 and the
    // check after the loop refuses the file.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && len >= kFormatBytes) {
      unsigned char fmt[kFormatBytes];
      if (!ReadAt(file.fd(), body, fmt, sizeof fmt)) {
        error = "unreadable clip file";
        return nullptr;
      }
      format = Read16(fmt);
      channels = Read16(fmt + 2);
      rate = static_cast<int>(Read32(fmt + 4));
      bits = Read16(fmt + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      hasData = true;
      dataOffset = body;
      dataBytes = len;
    }
    // The length field leaves out the padding byte: a 7-byte body starting at 20 puts the next
    // chunk at 28, not 27.
    pos = body + len + (len & 1);
  }
  // Checked after the walk, so the format and data chunks may come in either order. A rate too
  // large for int turns negative in the cast and fails the lower bound.
  if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000) {
    error = "unsupported WAV format (expected 16-bit PCM, mono or stereo)";
    return nullptr;
  }
  if (!hasData) {
    error = "WAV file has no data chunk";
    return nullptr;
  }
  // Whole frames only: a stray last sample of a stereo file is left out.
  const uint64_t frameBytes = 2u * static_cast<uint64_t>(channels);
  // Integer division drops the incomplete frame: 10 bytes of stereo data give 10 / 4 * 4 = 8.
  FileSpan span{path, dataOffset, dataBytes / frameBytes * frameBytes};
  return std::make_shared<const AudioClip>(path.stem().string(), rate, channels, std::move(span));
}

AudioClipPtr AudioClip::OpenVorbis(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "missing clip file";
    return nullptr;
  }
  if (std::filesystem::file_size(path, ec) > kMaxWavBytes) {
    error = "clip file larger than 64 MB";
    return nullptr;
  }
  VorbisStream stream(path);
  if (!stream.open()) {
    error = "not an Ogg Vorbis file";
    return nullptr;
  }
  const vorbis_info* info = ov_info(stream.file(), -1);
  const ogg_int64_t frames = ov_pcm_total(stream.file(), -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 ||
      info->rate > 192000) {
    error = "unsupported Ogg Vorbis stream (expected mono or stereo, 8 to 192 kHz)";
    return nullptr;
  }
  // A chained file can change rate or channel count from one stream to the next, which a clip with
  // a single format can't describe. The total is negative when vorbisfile can't tell the length,
  // so this must precede the unsigned cast below.
  if (ov_streams(stream.file()) != 1 || frames < 0) {
    error = "unsupported Ogg Vorbis file (expected one stream of known length)";
    return nullptr;
  }
  // Size once decoded, not on disk: one second of 48 kHz stereo is 48000 * 2 * 2 = 192000 bytes.
  // DecodeVorbis sizes its buffer from it.
  const uint64_t bytes = static_cast<uint64_t>(frames) * 2u * static_cast<uint64_t>(info->channels);
  if (bytes > kMaxDecodedBytes) {
    error = "clip longer than 64 MB decoded";
    return nullptr;
  }
  FileSpan span{path, 0, bytes, true};
  return std::make_shared<const AudioClip>(path.stem().string(), static_cast<int>(info->rate),
                                           info->channels, std::move(span));
}

AudioClipPtr AudioClip::OpenStream(const std::filesystem::path& path, std::string& error) {
  AudioClipPtr header = OpenVorbis(path, error);
  if (!header) return nullptr;
  // The streamed flag is set only at construction, so a second clip is built from the checked
  // header. No samples have been decoded at this point.
  return std::make_shared<const AudioClip>(header->name_, header->sampleRate_, header->channels_, header->span_, true);
}

AudioClipPtr AudioClip::Awaited(const std::filesystem::path& path) {
  // The rate and byte count of 0 are placeholders that Arrived replaces. The vorbis flag is set
  // now because only OpenVorbis will ever read this file's header.
  auto clip = std::make_shared<AudioClip>(path.stem().string(), 0, 1, FileSpan{path, 0, 0, true}, true);
  clip->arrival_ = Arrival::Awaited;
  return clip;
}

bool AudioClip::Arrived() const {
  // Both final states answer here without touching the disk. Broken is final too, so a bad file is
  // opened and logged once, not on every poll.
  if (arrival_ != Arrival::Awaited) return arrival_ == Arrival::Here;
  std::error_code ec;
  if (!std::filesystem::exists(span_.path, ec)) return false;
  std::string error;
  AudioClipPtr header = OpenVorbis(span_.path, error);
  if (!header) {
    Log::Error("Audio: " + span_.path.string() + " came but cannot be played (" + error + "); it stays silent");
    arrival_ = Arrival::Broken;
    return false;
  }
  sampleRate_ = header->sampleRate_;
  channels_ = header->channels_;
  frames_ = header->frames_;
  span_ = header->span_;
  arrival_ = Arrival::Here;
  return true;
}

AudioClipPtr AudioClip::Open(const std::filesystem::path& path, std::string& error) {
  return path.extension() == ".ogg" ? OpenVorbis(path, error) : OpenWav(path, error);
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& path, std::string& error) {
  AudioClipPtr clip = Open(path, error);
  // Only the header decides whether a clip is returned. If reading the samples fails, the caller
  // still gets a clip, with no samples in it.
  if (clip) clip->samples();
  return clip;
}

AudioClipPtr AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
  AudioClipPtr clip = OpenWav(path, error);
  if (clip) clip->samples();
  return clip;
}

const std::vector<int16_t>& AudioClip::samples() const {
  if (samplesLoaded()) return samples_;
  // Returning before call_once matters: the once flag isn't spent while the file is absent, so a
  // later call can still load the samples.
  if (!Arrived()) return samples_;  // empty until the file comes
  std::call_once(readOnce_, [this] { ReadSamples(); });
  return samples_;
}

void AudioClip::ReadSamples() const {
  if (span_.vorbis) {
    samples_ = DecodeVorbis();
    // Set even when decoding failed, so the failure isn't retried or logged again. The release
    // store comes after samples_ is filled and pairs with the acquire load in samplesLoaded, so a
    // thread that sees true also sees the finished vector.
    loaded_.store(true, std::memory_order_release);
    return;
  }
  std::vector<int16_t> samples(static_cast<size_t>(span_.bytes / 2));
  File file(span_.path);
  if (file.fd() < 0 || !ReadAt(file.fd(), span_.offset, samples.data(), samples.size() * sizeof(int16_t))) {
    Log::Error("Audio: cannot read the samples of " + span_.path.string() + " (the file changed or went since it was opened)");
    samples.clear();
  }
  // WAV samples are stored little-endian, so a big-endian host swaps each pair of bytes: 0x3412 as
  // read becomes 0x1234.
  if constexpr (std::endian::native == std::endian::big) {
    for (int16_t& s : samples) {
      const auto u = static_cast<uint16_t>(s);
      s = static_cast<int16_t>(static_cast<uint16_t>(u << 8 | u >> 8));
    }
  }
  samples_ = std::move(samples);
  loaded_.store(true, std::memory_order_release);
}

std::vector<int16_t> AudioClip::DecodeVorbis() const {
  std::vector<int16_t> samples(static_cast<size_t>(span_.bytes / 2));
  VorbisStream stream(span_.path);
  const vorbis_info* info = stream.open() ? ov_info(stream.file(), -1) : nullptr;
  // The buffer size and the clip's published format come from the earlier header read. A file that
  // now has another rate or channel count would play wrongly, so it is refused.
  if (!info || info->channels != channels_ || info->rate != sampleRate_) {
    Log::Error("Audio: cannot decode " + span_.path.string() +
               " (the file changed or went since it was opened)");
    return {};
  }
  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  size_t done = 0;
  const size_t total = samples.size() * sizeof(int16_t);
  auto* out = reinterpret_cast<char*>(samples.data());
  while (done < total) {
    int section = 0;
    // ov_read returns at most a small block per call, hence the loop. The request is capped at
    // 65536 bytes so that it fits an int, and the last arguments ask for signed 2-byte samples in
    // the host's byte order.
    const long n = ov_read(stream.file(), out + done,
                           static_cast<int>(std::min<size_t>(total - done, 1u << 16)), kBigEndian,
                           2, 1, &section);
    // OV_HOLE is negative, so it has to be tested before the check that ends the loop on errors
    // and end of file.
    if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done < total) {
    Log::Error("Audio: " + span_.path.string() +
               " ends early or is damaged; the rest of the clip is silent");
    // Overwrites the part that was never decoded with silence and keeps the vector at full size,
    // so it still matches frameCount.
    std::fill(samples.begin() + static_cast<long>(done / sizeof(int16_t)), samples.end(),
              int16_t{0});
  }
  return samples;
}

}  // namespace hush
