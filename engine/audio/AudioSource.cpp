#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

namespace hush {

AudioSource::AudioSource() : voice_(Audio::NewVoice()) {}

AudioSource::~AudioSource() { Audio::Output().Release(voice_); }

SpatialMix AudioSource::CurrentMix() const {
  glm::vec2 ears;
  if (spatialBlend <= 0.0f || !AudioListener::CurrentPosition(ears)) return {};
  return SpatialMix::Between(transform().position2D(), ears, nearDistance, farDistance).Blended(spatialBlend);
}

void AudioSource::Play() {
  const SpatialMix mix = CurrentMix();
  appliedLevel_ = mute ? 0.0f : volume * mix.gain;
  appliedPan_ = mix.pan;
  Audio::Output().Play(voice_, {clip, loop, appliedLevel_, pitch, outputAudioMixerGroup, appliedPan_});
}

void AudioSource::Stop() { Audio::Output().Stop(voice_); }

bool AudioSource::isPlaying() const { return Audio::Output().IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// A speaker on a hidden object falls silent, as a phone game expects of a closed panel.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  // Level, mute and the speaker's place are plain state; pass a change on once per frame, so a
  // monster walking past the listener is heard moving across.
  if (appliedLevel_ < 0.0f) return;  // never played
  const SpatialMix mix = CurrentMix();
  const float level = mute ? 0.0f : volume * mix.gain;
  if (level != appliedLevel_) {
    appliedLevel_ = level;
    Audio::Output().SetVolume(voice_, appliedLevel_);
  }
  if (mix.pan != appliedPan_) {
    appliedPan_ = mix.pan;
    Audio::Output().SetPan(voice_, appliedPan_);
  }
}

void AudioSource::OnDestroy() { Audio::Output().Release(voice_); }

}  // namespace hush
