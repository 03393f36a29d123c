#include "game/services/AudioObjectController.h"

#include "game/services/AudioManager.h"

using namespace hush;

void AudioObjectController::Awake() {
  AudioSource* source = audioSource.Get();
  if (source && !source->outputAudioMixerGroup) source->outputAudioMixerGroup = AudioManager::MainMixer()->FindGroup("Vfx");
}

void AudioObjectController::Playe(const std::string& track) {
  const KeyTrack* keyTrack = nullptr;
  if (!AudioManager::TryToGetTrack(track, keyTrack)) return;
  AudioSource* source = audioSource.Get();
  if (!source) return;
  source->clip = keyTrack->AudioClip();
  source->Play();
}

