#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

/// Designer data: an outline in the object's plane.
class Polygon2D : public hush::Component {
 public:
  std::vector<glm::vec2> path;
};
