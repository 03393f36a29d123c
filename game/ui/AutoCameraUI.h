#pragma once
#include "engine/core/Component.h"

/// Sits on a scene's camera: when the scene starts, the persistent UI canvas renders through that
/// camera (a scene opened without the root leaves the canvas alone).
class AutoCameraUI : public hush::Component {
 public:
  void Start() override;
};
