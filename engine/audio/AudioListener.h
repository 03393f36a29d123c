#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace hush {

/// The ears of the scene: spatial speakers (AudioSource::spatialBlend above 0) are heard from
/// this object's position. Put one on the world camera, or on the player's character so a
/// monster is heard from the side it comes from. The listener enabled last is the one heard
/// through; with none enabled, spatial speakers play as plain ones.
class AudioListener : public Component {
 public:
  AudioListener() = default;
  ~AudioListener() override;

  /// The listener speakers are heard from now, or null.
  static AudioListener* Current();
  /// Its position in the plane; false (and out untouched) when there is no listener.
  static bool CurrentPosition(glm::vec2& out);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hush
