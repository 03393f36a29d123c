#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Describes one room area of a level layout; data only.
class Room : public hush::Component {
 public:
  /// Points inside the room (world, z = 0).
  std::vector<glm::vec3> listPosRoom;
  float cellSize = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float viewRadius = 0.0f;
  float posX = 0.0f;
  float posY = 0.0f;
};
