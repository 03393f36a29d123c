/*
 * Leaves the random choice of a clip to the row's Track.
 */
#include "game/services/KeyTrack.h"

using namespace hush;

AudioClipPtr KeyTrack::AudioClip() const { return track.RandomClip(); }

