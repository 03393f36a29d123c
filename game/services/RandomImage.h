#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// Gives its object's UI image a random picture when it is first shown.
class RandomImage : public hush::Component {
 public:
  std::vector<hush::Sprite> _npcImages;
  void Start() override;
};
