#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hush {

/// The interchangeable clips of one sound: each play picks one of them.
struct Track {
  std::vector<AudioClipPtr> listAudio;

  /// One clip chosen uniformly at random; null when the track holds none.
  AudioClipPtr RandomClip() const;
};

}  // namespace hush
