#include "game/services/KeyTrack.h"

namespace hush {

AudioClipPtr KeyTrack::AudioClip() const { return track.RandomClip(); }

}  // namespace hush
