/*
 * Simulates playback by bookkeeping alone: Play stamps a voice with the unscaled clock, and
 * whether it still sounds is worked out from that stamp whenever someone asks. Nothing runs
 * between calls, so a finished clip's entry stays until Release.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/core/Time.h"

namespace hush {

void NullAudioOutput::Play(VoiceId voice, const VoiceRequest& request) {
  Voice& v = voices_[voice];
  v.clip = request.clip;
  v.loop = request.loop;
  v.volume = request.volume;
  v.group = request.group;
  v.startedAt = Time::unscaledTimeAsDouble;
  // A null clip still overwrites the voice, leaving it silent, but adds no history.
  v.stopped = !request.clip;
  v.effectiveVolume = EffectiveVolume(request.volume, request.group);
  v.pan = request.pan;
  if (!request.clip) return;
  // At 2048 records the oldest 1024 go, so the push leaves 1025.
  if (history_.size() == 2 * kHistoryKept) history_.erase(history_.begin(), history_.begin() + kHistoryKept);
  history_.push_back({voice, request.clip->name(), request.loop, v.effectiveVolume, request.pan, Time::frameCount});
}

void NullAudioOutput::Stop(VoiceId voice) {
  // Looked up with find, since operator[] would create an entry for a voice that never played.
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.stopped = true;
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped || !it->second.clip) return false;
  // A clip that does not loop ends on its own once its length has gone by.
  return it->second.loop || Time::unscaledTimeAsDouble - it->second.startedAt < it->second.clip->length();
}

void NullAudioOutput::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  it->second.effectiveVolume = EffectiveVolume(volume, it->second.group);
}

void NullAudioOutput::SetPan(VoiceId voice, float pan) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.pan = pan;
}

void NullAudioOutput::RefreshVolumes() {
  // Recomputed from the requested volume, so repeated refreshes don't compound the group's level.
  for (auto& [id, v] : voices_) v.effectiveVolume = EffectiveVolume(v.volume, v.group);
}

// Erasing an absent voice does nothing; AudioSource releases in both OnDestroy and its destructor.
void NullAudioOutput::Release(VoiceId voice) { voices_.erase(voice); }

const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

std::string NullAudioOutput::Sounding(VoiceId voice) const {
  return IsPlaying(voice) ? voices_.at(voice).clip->name() : std::string();
}

double NullAudioOutput::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  // Keeps growing after a stop and doesn't wrap for loops.
  return it == voices_.end() ? 0.0 : Time::unscaledTimeAsDouble - it->second.startedAt;
}

}  // namespace hush
