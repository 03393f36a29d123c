#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace hush {

/// A speaker on a game object. It sounds one clip at a time: Play starts the clip from its
/// beginning and cuts off whatever the speaker was playing.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// The clip Play starts.
  AudioClipPtr clip;
  /// The mixer group the speaker feeds; null plays at the source's own level.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  /// Own level, 0 to 1.
  float volume = 1.0f;
  /// Playback speed factor (kept for the record; the device plays at 1).
  float pitch = 1.0f;
  /// Whether the clip repeats until stopped.
  bool loop = false;
  /// Silences the speaker without stopping it.
  bool mute = false;
  /// Starts the clip when the component is enabled.
  bool playOnAwake = false;

  /// Starts the clip from its beginning.
  void Play();
  /// Stops the speaker.
  void Stop();
  /// Whether the speaker is sounding.
  bool isPlaying() const;
  /// The speaker's voice, for reading back what a null output recorded.
  VoiceId voice() const { return voice_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float Level() const { return mute ? 0.0f : volume; }
  VoiceId voice_;
  float appliedLevel_ = -1.0f;
};

}  // namespace hush
