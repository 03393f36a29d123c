#include "game/services/Track.h"

#include "engine/core/Random.h"

using namespace hush;

AudioClipPtr Track::RandomClip() const {
  // An empty track would index past the end; the table loader never keeps one, but a track
  // built in code might.
  if (listAudio.empty()) return nullptr;
  return listAudio[static_cast<size_t>(Random::Stream("sound").Range(0, static_cast<int>(listAudio.size())))];
}

