#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/services/KeyTrack.h"

/// An audio table row for a key, holding a tenth of a second of silence.
inline KeyTrack SilentTrackRow(const std::string& key) {
  KeyTrack row{key, {}};
  row.track.listAudio.push_back(hush::AudioClip::FromSamples(key, 22050, 1, std::vector<int16_t>(2205, 0)));
  return row;
}
