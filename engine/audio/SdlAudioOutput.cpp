#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace hush {

namespace {
// Our clips are all 44.1 kHz (effects mono, music stereo); the device runs at that rate in
// stereo, so a speaker can be heard from its side, and SDL adapts it to the hardware. Each mono
// clip is widened to stereo once.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// Widened clips kept beyond what is playing: a few music loops' worth.
constexpr size_t kConvertedBudgetBytes = 32u << 20;
// About 23 ms of latency at 44.1 kHz: a tap's click still feels immediate.
constexpr int kDeviceBufferFrames = 1024;
constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannelCount = 256;

int MixerVolume(float level) { return std::clamp(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

// Equal power across the field, scaled so the centre plays both sides at full level (as a
// plain speaker always did) and a hard pan keeps the near side full and the far side silent.
Uint8 SideLevel(double angle) { return static_cast<Uint8>(std::clamp(std::lround(255.0 * std::sqrt(2.0) * std::cos(angle)), 0L, 255L)); }
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  Mix_QuerySpec(&out->deviceRate_, &out->deviceFormat_, &out->deviceChannels_);
  Mix_AllocateChannels(kFirstChannelCount);
  out->channelOwner_.assign(kFirstChannelCount, 0);
  out->channelPan_.assign(kFirstChannelCount, 0.0f);
  // The mixer's format is the one asked for (no changes allowed), so the hook mixes stereo
  // 16-bit at kDeviceRate.
  Mix_HookMusic(&SdlAudioOutput::MixStreams, out->streams_.get());
  return out;
}

void SdlAudioOutput::MixStreams(void* streams, uint8_t* stream, int bytes) {
  static_cast<StreamMixer*>(streams)->Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

bool SdlAudioOutput::Streams(const AudioClipPtr& clip) const {
  return clip && clip->streamed() && clip->sampleRate() == deviceRate_ && deviceChannels_ == 2 && deviceFormat_ == AUDIO_S16SYS;
}

SdlAudioOutput::~SdlAudioOutput() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    it->second.lastUse = ++useClock_;
    return it->second.chunk;
  }
  Chunk c;
  c.clip = clip;
  const auto& samples = clip->samples();
  if (samples.empty()) return nullptr;  // a clip whose file could not be read plays as silence
  const int bytes = static_cast<int>(samples.size() * sizeof(int16_t));
  if (clip->sampleRate() == deviceRate_ && clip->channels() == deviceChannels_ && deviceFormat_ == AUDIO_S16SYS) {
    // The mixer only reads the buffer; it lives as long as the clip we hold.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())), static_cast<Uint32>(bytes));
  } else {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
      return nullptr;
    }
    c.bytes.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.bytes.data(), samples.data(), static_cast<size_t>(bytes));
    cvt.len = bytes;
    cvt.buf = c.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  }
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  c.lastUse = ++useClock_;
  convertedBytes_ += c.bytes.size();
  chunks_.emplace(clip.get(), std::move(c));
  TrimChunks();
  return chunk;
}

void SdlAudioOutput::TrimChunks() {
  while (convertedBytes_ > kConvertedBudgetBytes) {
    // The least recently started converted chunk that no channel is playing.
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      if (it->second.bytes.empty()) continue;
      bool playing = false;
      for (size_t ch = 0; ch < channelOwner_.size() && !playing; ++ch)
        playing = Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == it->second.chunk;
      if (!playing && (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    }
    if (oldest == chunks_.end()) return;
    for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
      if (Mix_GetChunk(static_cast<int>(ch)) == oldest->second.chunk) Mix_HaltChannel(static_cast<int>(ch));
    Mix_FreeChunk(oldest->second.chunk);
    convertedBytes_ -= oldest->second.bytes.size();
    chunks_.erase(oldest);
  }
}

void SdlAudioOutput::ApplyPan(int channel, float pan) {
  float& current = channelPan_[static_cast<size_t>(channel)];
  if (current == pan) return;
  current = pan;
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * std::numbers::pi;  // 0 left .. pi/2 right
  Mix_SetPanning(channel, SideLevel(angle), SideLevel(std::numbers::pi * 0.5 - angle));
}

bool SdlAudioOutput::Owns(VoiceId voice, int channel) const {
  return channel >= 0 && channel < static_cast<int>(channelOwner_.size()) && channelOwner_[static_cast<size_t>(channel)] == voice;
}

int SdlAudioOutput::FreeChannel() {
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    if (channelOwner_[ch] == 0 || !Mix_Playing(static_cast<int>(ch))) {
      if (channelOwner_[ch] != 0) {
        auto it = voices_.find(channelOwner_[ch]);
        if (it != voices_.end()) it->second.channel = -1;
      }
      return static_cast<int>(ch);
    }
  }
  const size_t old = channelOwner_.size();
  if (old >= static_cast<size_t>(kMaxChannelCount)) return -1;
  const size_t grown = std::min(old * 2, static_cast<size_t>(kMaxChannelCount));
  Mix_AllocateChannels(static_cast<int>(grown));
  channelOwner_.resize(grown, 0);
  channelPan_.resize(grown, 0.0f);
  return static_cast<int>(old);
}

void SdlAudioOutput::Play(VoiceId voice, const VoiceRequest& request) {
  Voice& v = voices_[voice];
  v.volume = request.volume;
  v.pan = request.pan;
  v.group = request.group;
  if (!request.clip) {
    Stop(voice);
    return;
  }
  if (Streams(request.clip)) {
    if (Owns(voice, v.channel)) Mix_HaltChannel(v.channel);
    v.streamed = true;
    streams_->Start(voice, request.clip, request.loop, EffectiveVolume(v.volume, v.group), v.pan, request.inStepWith);
    return;
  }
  if (v.streamed) {
    streams_->Stop(voice);
    v.streamed = false;
  }
  Mix_Chunk* chunk = ChunkFor(request.clip);
  if (!chunk) return;
  // Reusing the voice's own channel is what makes a new clip cut off the previous one.
  int ch = Owns(voice, v.channel) ? v.channel : FreeChannel();
  if (ch < 0) return;
  v.channel = ch;
  channelOwner_[static_cast<size_t>(ch)] = voice;
  Mix_Volume(ch, MixerVolume(EffectiveVolume(v.volume, v.group)));
  ApplyPan(ch, v.pan);
  Mix_PlayChannel(ch, chunk, request.loop ? -1 : 0);
}

void SdlAudioOutput::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.streamed) streams_->Stop(voice);
  if (Owns(voice, it->second.channel)) Mix_HaltChannel(it->second.channel);
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (it->second.streamed) return streams_->Playing(voice);
  return Owns(voice, it->second.channel) && Mix_Playing(it->second.channel) != 0;
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (it->second.streamed) streams_->SetLevel(voice, EffectiveVolume(volume, it->second.group));
  if (Owns(voice, it->second.channel)) Mix_Volume(it->second.channel, MixerVolume(EffectiveVolume(volume, it->second.group)));
}

void SdlAudioOutput::SetPan(VoiceId voice, float pan) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.pan = pan;
  if (it->second.streamed) streams_->SetPan(voice, pan);
  if (Owns(voice, it->second.channel)) ApplyPan(it->second.channel, pan);
}

void SdlAudioOutput::RefreshVolumes() {
  for (auto& [id, v] : voices_) {
    if (v.streamed) streams_->SetLevel(id, EffectiveVolume(v.volume, v.group));
    if (Owns(id, v.channel)) Mix_Volume(v.channel, MixerVolume(EffectiveVolume(v.volume, v.group)));
  }
}

void SdlAudioOutput::SetPaused(bool paused) {
  // Paused channels and streams keep their position, so music picks up where it was.
  streams_->SetPaused(paused);
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void SdlAudioOutput::Release(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.streamed) streams_->Stop(voice);
  if (Owns(voice, it->second.channel)) {
    Mix_HaltChannel(it->second.channel);
    channelOwner_[static_cast<size_t>(it->second.channel)] = 0;
  }
  voices_.erase(it);
}

}  // namespace hush
