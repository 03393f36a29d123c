#include "game/services/AudioObjectController.h"

#include "game/services/AudioManager.h"

using namespace hush;

void AudioObjectController::Awake() {
  AudioSource* source = audioSource.Get();
  if (!source) return;
  if (!source->outputAudioMixerGroup) source->outputAudioMixerGroup = AudioManager::MainMixer()->FindGroup("Vfx");
  // Every companion's steps at full level, wherever it walks, would drown the one monster
  // creeping up from the side: local speakers are heard from where they are.
  if (spatial) source->spatialBlend = 1.0f;
}

void AudioObjectController::Play(const std::string& track) {
  const KeyTrack* keyTrack = nullptr;
  if (!AudioManager::TryToGetTrack(track, keyTrack)) return;
  AudioSource* source = audioSource.Get();
  if (!source) return;
  source->clip = keyTrack->AudioClip();
  source->Play();
}

