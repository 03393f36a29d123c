#pragma once
#include <memory>
#include <string>

namespace hush {

class AudioMixer;

/// One group of a mixer: a level that multiplies every source routed to it, and its parent's.
/// Created by AudioMixer::AddGroup.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::shared_ptr<AudioMixerGroup> parent);

  /// The group's name as the mixer lists it.
  const std::string& name() const { return name_; }
  /// The mixer this group belongs to (null once the mixer is gone).
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
  /// The group this one feeds, or null for the master group.
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  /// This group's own level, 0 (silent) to 1 (unchanged).
  float volume() const { return volume_; }
  /// The level a source routed here gets: own level times every parent's.
  float EffectiveVolume() const;

 private:
  friend class AudioMixer;
  std::string name_;
  std::weak_ptr<AudioMixer> mixer_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volume_ = 1.0f;
};

}  // namespace hush
