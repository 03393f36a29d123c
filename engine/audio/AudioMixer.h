#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace hush {

/// A mixer asset: a tree of groups under "Master" and named parameters exposed to code, each
/// driving the level of one group. Create with AudioMixer::Create.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  /// A new mixer with its master group.
  static std::shared_ptr<AudioMixer> Create(std::string name);

  /// The mixer's name.
  const std::string& name() const { return name_; }
  /// The master group every other group feeds.
  const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
  /// Adds a group under parent (the master when null) and returns it.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  /// The group of that name, or null.
  std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;
  /// Exposes a parameter that sets the level (0 silent .. 1 full) of a group of this mixer.
  void ExposeLevel(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group);

  /// Sets an exposed parameter; false when no parameter has that name. Sources already playing
  /// through the group follow at once.
  bool SetFloat(const std::string& parameter, float value);
  /// Reads an exposed parameter; false when no parameter has that name.
  bool GetFloat(const std::string& parameter, float& value) const;

  explicit AudioMixer(std::string name);

 private:
  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, std::weak_ptr<AudioMixerGroup>> exposed_;
};

}  // namespace hush
