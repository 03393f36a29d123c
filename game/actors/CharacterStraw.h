#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class AnimatedSkeleton;
class Collider2D;
class Text;
}  // namespace hush

/// Designer data that belongs with the characters; no behaviour.
class CharacterStraw : public hush::Component {
 public:
  hush::Ref<hush::AnimatedSkeleton> skeletonAnimation;
  hush::Ref<hush::Collider2D> myBox;
};
