#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"

namespace hush {
class AudioSource;
}  // namespace hush

/// Description of one sound with its playing variations. Designers may fill it; the audio
/// manager does not read it.
struct Sound {
  std::string name;
  hush::AudioClipPtr clip;
  float volume = 0.75f;
  float pitch = 1.0f;
  bool loop = false;
  hush::Ref<hush::AudioSource> source;
};

