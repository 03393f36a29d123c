#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace hush {

/// Identifies one speaker (an AudioSource) to the back-end. A voice sounds one clip at a time.
using VoiceId = uint32_t;

/// What a source asks its voice to play.
struct VoiceRequest {
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1.0f;  // the source's own level, before its mixer group
  float pitch = 1.0f;
  std::shared_ptr<AudioMixerGroup> group;
  float pan = 0.0f;  // stereo position, -1 left .. +1 right
  // Another voice playing a clip of the same length (a layer of one loop): this one starts at
  // the frame that one has reached, so the two stay in step to the sample. 0: from the start.
  VoiceId inStepWith = 0;
};

/// Where sound goes: the sound card, or nowhere but a record (headless runs, tests).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Short name for the log ("sdl", "null").
  virtual const char* Name() const = 0;
  /// Starts the clip on the voice from its beginning, cutting off what the voice played.
  virtual void Play(VoiceId voice, const VoiceRequest& request) = 0;
  /// Silences the voice.
  virtual void Stop(VoiceId voice) = 0;
  /// Whether the voice is sounding (a looping clip sounds until stopped).
  virtual bool IsPlaying(VoiceId voice) const = 0;
  /// The source's own level changed while its voice plays.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// The source's stereo position changed (-1 left .. +1 right).
  virtual void SetPan(VoiceId voice, float pan) = 0;
  /// A mixer level changed: every playing voice takes its new effective level.
  virtual void RefreshVolumes() = 0;
  /// The source is gone; its voice stops and is forgotten.
  virtual void Release(VoiceId voice) = 0;
  /// Holds every voice where it is (the app went to the background) or lets them go on.
  virtual void SetPaused(bool paused) = 0;
  /// Whether the output plays the clips' samples; one that only keeps a record never needs
  /// them read.
  virtual bool ReadsSamples() const { return true; }

  /// The level a voice sounds at: source level times its group's effective level.
  static float EffectiveVolume(float volume, const std::shared_ptr<AudioMixerGroup>& group) {
    return volume * (group ? group->EffectiveVolume() : 1.0f);
  }
};

}  // namespace hush
