#pragma once
#include <string>

#include "game/services/Track.h"


/// A sound key and its clips, one row of the audio table.
struct KeyTrack {
  std::string key;
  Track track;

  /// One clip of the track, chosen uniformly at random (null when the track is empty).
  hush::AudioClipPtr AudioClip() const;
};

