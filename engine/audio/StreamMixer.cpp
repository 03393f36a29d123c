#include "engine/audio/StreamMixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace hush {

namespace {
// Frames decoded in one go: the device asks for 1024 at a time, so one read mostly serves it.
constexpr int kScratchFrames = 4096;
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;

// Equal power across the field, the centre at full level on both sides, as the mixer's
// channels pan the effects.
float SideGain(double angle) { return static_cast<float>(std::clamp(std::sqrt(2.0) * std::cos(angle), 0.0, 1.0)); }
}  // namespace

struct StreamMixer::Stream {
  VoiceId voice = 0;
  AudioClipPtr clip;
  OggVorbis_File file{};
  bool loop = false;
  float level = 1.0f;
  float left = 1.0f, right = 1.0f;  // pan gains
  int64_t position = 0;
  bool ended = false;
  bool failed = false;
  bool failureReported = false;

  ~Stream() { ov_clear(&file); }

  void SetPan(float pan) {
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * std::numbers::pi;  // 0 left .. pi/2 right
    left = SideGain(angle);
    right = SideGain(std::numbers::pi * 0.5 - angle);
  }

  // Decodes the next frames and adds them into out; ends the stream at the clip's end unless it
  // loops, and on a damaged file.
  void MixInto(int16_t* out, int frames, std::vector<int16_t>& scratch) {
    const int channels = clip->channels();
    bool fromStart = false;
    while (frames > 0 && !ended) {
      const int want = std::min(frames, kScratchFrames) * channels * static_cast<int>(sizeof(int16_t));
      int section = 0;
      const long got = ov_read(&file, reinterpret_cast<char*>(scratch.data()), want, kBigEndian, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
      if (got < 0 || (got == 0 && (!loop || fromStart))) {
        // A loop that gives nothing right after going back to its start would spin here.
        failed = got < 0 || fromStart;
        ended = true;
        break;
      }
      if (got == 0) {
        if (ov_pcm_seek(&file, 0) != 0) {
          failed = ended = true;
          break;
        }
        fromStart = true;
        continue;
      }
      fromStart = false;
      const int n = static_cast<int>(got / (channels * static_cast<long>(sizeof(int16_t))));
      const float gainLeft = level * left, gainRight = level * right;
      for (int i = 0; i < n; ++i) {
        const int16_t* in = scratch.data() + static_cast<ptrdiff_t>(i) * channels;
        const float l = in[0] * gainLeft;
        const float r = in[channels - 1] * gainRight;
        out[0] = static_cast<int16_t>(std::clamp(static_cast<int>(out[0]) + static_cast<int>(std::lround(l)), -32768, 32767));
        out[1] = static_cast<int16_t>(std::clamp(static_cast<int>(out[1]) + static_cast<int>(std::lround(r)), -32768, 32767));
        out += 2;
      }
      frames -= n;
      position += n;
    }
  }
};

StreamMixer::StreamMixer() : scratch_(static_cast<size_t>(kScratchFrames) * 2) {}

StreamMixer::~StreamMixer() = default;

StreamMixer::Stream* StreamMixer::Find(VoiceId voice) const {
  for (const auto& s : streams_) {
    if (s->voice == voice) return s.get();
  }
  return nullptr;
}

std::unique_ptr<StreamMixer::Stream> StreamMixer::Take(VoiceId voice) {
  std::lock_guard lock(mutex_);
  for (auto it = streams_.begin(); it != streams_.end(); ++it) {
    if ((*it)->voice == voice) {
      std::unique_ptr<Stream> taken = std::move(*it);
      streams_.erase(it);
      return taken;
    }
  }
  return nullptr;
}

bool StreamMixer::Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float level, float pan, VoiceId inStepWith) {
  // The old stream's file is closed here, not on the device's thread.
  Take(voice).reset();
  if (!clip || !clip->Arrived()) return false;
  auto stream = std::make_unique<Stream>();
  if (ov_fopen(clip->path().c_str(), &stream->file) != 0) {
    Log::Error("Audio: cannot stream " + clip->path().string() + " (the file changed or went since it was opened)");
    return false;
  }
  stream->voice = voice;
  stream->clip = clip;
  stream->loop = loop;
  stream->level = level;
  stream->SetPan(pan);
  std::lock_guard lock(mutex_);
  if (const Stream* leader = inStepWith ? Find(inStepWith) : nullptr) {
    // Under the lock, so the leader cannot move on between reading its place and taking it.
    const int64_t frames = static_cast<int64_t>(clip->frameCount());
    const int64_t at = loop && frames > 0 ? leader->position % frames : std::min(leader->position, frames);
    if (at > 0 && ov_pcm_seek(&stream->file, at) != 0) {
      Log::Error("Audio: cannot stream " + clip->path().string() + " from its middle (damaged file)");
      return false;
    }
    stream->position = leader->position;
  }
  streams_.push_back(std::move(stream));
  return true;
}

void StreamMixer::Stop(VoiceId voice) { Take(voice).reset(); }

bool StreamMixer::Playing(VoiceId voice) {
  std::lock_guard lock(mutex_);
  Stream* s = Find(voice);
  if (!s) return false;
  if (s->failed && !s->failureReported) {
    s->failureReported = true;
    Log::Error("Audio: " + s->clip->path().string() + " is damaged; its stream stopped");
  }
  return !s->ended;
}

bool StreamMixer::Has(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return Find(voice) != nullptr;
}

void StreamMixer::SetLevel(VoiceId voice, float level) {
  std::lock_guard lock(mutex_);
  if (Stream* s = Find(voice)) s->level = level;
}

void StreamMixer::SetPan(VoiceId voice, float pan) {
  std::lock_guard lock(mutex_);
  if (Stream* s = Find(voice)) s->SetPan(pan);
}

void StreamMixer::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

int64_t StreamMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Stream* s = Find(voice);
  return s ? s->position : -1;
}

void StreamMixer::Mix(int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  if (paused_) return;
  for (const auto& s : streams_) s->MixInto(out, frames, scratch_);
}

}  // namespace hush
