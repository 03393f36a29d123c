#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/StreamMixer.h"

struct Mix_Chunk;

namespace hush {

/// Plays through the sound card with SDL2_mixer, in stereo: each voice gets a mixer channel
/// while it sounds, panned where its source asks, and each clip becomes a mixer chunk in the
/// device's format on its first play (converted chunks of clips no channel plays are let go
/// when they add up to more than a budget). Streamed clips (the music) are decoded from their
/// files as the device asks for them, by a StreamMixer in the mixer's music hook.
class SdlAudioOutput final : public AudioOutput {
 public:
  /// Opens the default sound device; null with the reason in error when there is none.
  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  ~SdlAudioOutput() override;

  const char* Name() const override { return "sdl"; }
  void Play(VoiceId voice, const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPan(VoiceId voice, float pan) override;
  void RefreshVolumes() override;
  void Release(VoiceId voice) override;
  void SetPaused(bool paused) override;

 private:
  struct Chunk {
    AudioClipPtr clip;           // keeps the samples alive while the mixer reads them
    std::vector<uint8_t> bytes;  // converted samples when the clip's format is not the device's
    Mix_Chunk* chunk = nullptr;
    uint64_t lastUse = 0;
  };
  struct Voice {
    int channel = -1;
    float volume = 1.0f;
    float pan = 0.0f;
    std::shared_ptr<AudioMixerGroup> group;
    bool streamed = false;  // on the stream mixer rather than a channel
  };
  SdlAudioOutput() = default;
  static void MixStreams(void* streams, uint8_t* stream, int bytes);
  bool Streams(const AudioClipPtr& clip) const;
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int FreeChannel();
  bool Owns(VoiceId voice, int channel) const;
  void ApplyPan(int channel, float pan);
  void TrimChunks();

  int deviceRate_ = 0;
  uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 0;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;  // voice bound to each mixer channel, 0 for none
  std::vector<float> channelPan_;      // pan last set on each channel
  size_t convertedBytes_ = 0;
  uint64_t useClock_ = 0;
  std::unique_ptr<StreamMixer> streams_ = std::make_unique<StreamMixer>();
};

}  // namespace hush
