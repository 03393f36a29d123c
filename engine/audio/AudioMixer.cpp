/*
 * Builds a tree of volume groups and lets code set their levels through named parameters. Create
 * makes the master group, AddGroup hangs others below it, and SetFloat changes a level and has the
 * current output recompute its volumes.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace hush {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  auto mixer = std::make_shared<AudioMixer>(std::move(name));
  // Must be the first group, since master() returns the front. The mixer is already held by a
  // shared_ptr, from which the group takes its weak link back.
  mixer->groups_.push_back(std::make_shared<AudioMixerGroup>("Master", mixer, nullptr));
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(groupName), weak_from_this(), parent ? parent : master());
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
  // With duplicate names the group added first is found.
  for (const auto& g : groups_) {
    if (g->name() == groupName) return g;
  }
  return nullptr;
}

void AudioMixer::ExposeLevel(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group) {
  // Held weakly, so a parameter does not keep its group alive; exposing the same name again
  // redirects it.
  exposed_[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  auto group = it->second.lock();
  if (!group) return false;
  // Out-of-range values are pulled in, so 1.5 is stored as 1, and GetFloat then reports 1.
  group->volume_ = std::clamp(value, 0.0f, 1.0f);
  Audio::Output().RefreshVolumes();
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  auto group = it->second.lock();
  if (!group) return false;
  value = group->volume_;
  return true;
}

}  // namespace hush
