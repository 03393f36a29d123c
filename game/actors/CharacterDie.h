#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterAnimationController;

/// Designer data that belongs with the characters; no behaviour.
class CharacterDie : public hush::Component {
 public:
  std::string poolNameString;
  int index = 0;
};
