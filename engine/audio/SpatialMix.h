#pragma once
#include <glm/vec2.hpp>

namespace hush {

/// How loud, and from which side, a speaker sounds to a listener in the top-down world.
/// Left and right are the world's x axis, as the player sees the screen.
struct SpatialMix {
  /// Level factor, 1 at or within the near distance, 0 at or beyond the far distance.
  float gain = 1.0f;
  /// Stereo position, -1 fully left .. +1 fully right.
  float pan = 0.0f;

  /// The mix of a speaker at `speaker` heard from `listener`. Between the two distances the
  /// level falls smoothly to nothing; the pan follows the sideways offset, never fully to one
  /// ear, so a speaker straight beside the listener still reaches both.
  static SpatialMix Between(glm::vec2 speaker, glm::vec2 listener, float nearDistance,
                            float farDistance);
  /// This mix blended with a plain (centred, full level) one: 0 plain, 1 fully spatial.
  SpatialMix Blended(float spatialBlend) const;
};

}  // namespace hush
