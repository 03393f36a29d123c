#pragma once
#include "engine/core/Component.h"

/// Turns its object about the world axes by a fixed step every frame (frame-rate bound, as the
/// old fans were tuned).
class rotate : public hush::Component {
 public:
  /// Degrees per frame about the world x, y and z.
  float XSpeed = 2.0f, YSpeed = 2.0f, ZSpeed = 2.0f;
  void Update() override;
};
