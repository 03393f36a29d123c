#include "engine/audio/SpatialMix.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace hush {

namespace {
// A speaker this far to the side (about half the screen) is panned as far as it goes.
constexpr float kFullPanOffsetUnits = 7.0f;
// Never all in one ear: headphones make a hard-panned sound feel inside the head.
constexpr float kMaxPan = 0.8f;
}  // namespace

SpatialMix SpatialMix::Between(glm::vec2 speaker, glm::vec2 listener, float nearDistance,
                               float farDistance) {
  SpatialMix mix;
  const glm::vec2 offset = speaker - listener;
  const float distance = glm::length(offset);
  const float span = farDistance - nearDistance;
  if (distance >= farDistance) {
    mix.gain = 0.0f;
  } else if (distance > nearDistance && span > 0.0f) {
    // Squared fall: about -6 dB at 30% of the way, quiet well before silence, no sudden edge.
    const float t = (distance - nearDistance) / span;
    mix.gain = (1.0f - t) * (1.0f - t);
  }
  mix.pan = std::clamp(offset.x / kFullPanOffsetUnits, -1.0f, 1.0f) * kMaxPan;
  return mix;
}

SpatialMix SpatialMix::Blended(float spatialBlend) const {
  const float b = std::clamp(spatialBlend, 0.0f, 1.0f);
  return {1.0f + (gain - 1.0f) * b, pan * b};
}

}  // namespace hush
