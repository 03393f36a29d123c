#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/Component.h"

namespace hush {

/// Default distances of a spatial speaker, in world units (the camera shows about 18 x 10): heard
/// at full level within a step or two of the listener, fading out past a screen's width.
constexpr float kDefaultNearDistance = 2.0f;
constexpr float kDefaultFarDistance = 18.0f;

/// A speaker on a game object. It sounds one clip at a time: Play starts the clip from its
/// beginning and cuts off whatever the speaker was playing. A spatial speaker (spatialBlend
/// above 0) is heard from the current AudioListener: quieter with distance, panned to its side.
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
  /// 0: a plain speaker, heard alike everywhere (music, the interface); 1: heard from where it
  /// stands. Values between blend the two.
  float spatialBlend = 0.0f;
  /// Distance within which a spatial speaker sounds at full level.
  float nearDistance = kDefaultNearDistance;
  /// Distance at and beyond which a spatial speaker is silent.
  float farDistance = kDefaultFarDistance;

  /// Starts the clip from its beginning.
  void Play();
  /// Stops the speaker.
  void Stop();
  /// Whether the speaker is sounding.
  bool isPlaying() const;
  /// The speaker's voice, for reading back what a null output recorded.
  VoiceId voice() const { return voice_; }
  /// How the speaker sounds from the current listener now (plain when it is not spatial or
  /// there is no listener).
  SpatialMix CurrentMix() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  VoiceId voice_;
  float appliedLevel_ = -1.0f;
  float appliedPan_ = 0.0f;
};

}  // namespace hush
