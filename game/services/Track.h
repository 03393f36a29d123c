#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"


/// The interchangeable clips of one sound: each play picks one of them.
struct Track {
  std::vector<hush::AudioClipPtr> listAudio;

  /// One clip chosen uniformly at random; null when the track holds none.
  hush::AudioClipPtr RandomClip() const;
};

