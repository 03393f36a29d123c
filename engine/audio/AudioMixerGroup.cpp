/*
 * Computes how loud a group is once the levels above it are applied.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace hush {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), mixer_(std::move(mixer)), parent_(std::move(parent)) {}

float AudioMixerGroup::EffectiveVolume() const {
  float v = volume_;
  // The master has no parent and ends the walk: 0.5 under 0.8 under 1 gives 0.4.
  for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get()) v *= g->volume_;
  return v;
}

}  // namespace hush
