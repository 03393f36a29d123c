#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace hush {

AudioSource::AudioSource() : voice_(Audio::NewVoice()) {}

AudioSource::~AudioSource() { Audio::Output().Release(voice_); }

void AudioSource::Play() {
  appliedLevel_ = Level();
  Audio::Output().Play(voice_, {clip, loop, appliedLevel_, pitch, outputAudioMixerGroup});
}

void AudioSource::Stop() { Audio::Output().Stop(voice_); }

bool AudioSource::isPlaying() const { return Audio::Output().IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// A speaker on a hidden object falls silent, as a phone game expects of a closed panel.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  // Level and mute are plain fields; pass a change on once per frame.
  if (Level() != appliedLevel_ && appliedLevel_ >= 0.0f) {
    appliedLevel_ = Level();
    Audio::Output().SetVolume(voice_, appliedLevel_);
  }
}

void AudioSource::OnDestroy() { Audio::Output().Release(voice_); }

}  // namespace hush
