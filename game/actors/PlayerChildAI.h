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
  hush::Ref<hush::Collider2D> boxCollision;
  int state_machine = 0;
  float balanceSpeed = 0.0f;
  glm::vec3 posMove{0.0f};
  bool isCanMove = false;
  std::vector<std::string> listAnimIdle;
  std::vector<std::string> listAnimRun;
  bool isRunEndPoint = false;
  bool isAutoMove = false;
  bool isDance = false;

  PlayerChildAI() { isMove = true; }
};
