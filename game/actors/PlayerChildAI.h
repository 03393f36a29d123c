#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/actors/Character.h"

namespace hush {
class Collider2D;
class DestinationSetter;
class PathAgent;
}  // namespace hush

/// A further character kind; designer data only.
class PlayerChildAI : public Character {
 public:
  hush::Ref<hush::PathAgent> aiPath;
  hush::Ref<hush::DestinationSetter> aiDestination;
  int state_machine = 0;

  // isMove is inherited, so it is assigned in the body: a constructor's initialiser list can name
  // only the class's own members.
  PlayerChildAI() { isMove = true; }
};
