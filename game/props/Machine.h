#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace hush {
class AudioSource;
class Collider2D;
class SpriteRenderer;
}  // namespace hush

/// A level prop; designer data only (its animators are left out: our engine has none).
class Machine : public hush::Component {
 public:
  hush::Ref<hush::GameObject> control;
  hush::Ref<hush::GameObject> waypoint;
  hush::Ref<hush::Collider2D> myBox;
  hush::Ref<hush::AudioSource> audioSource;
};
