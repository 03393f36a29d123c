#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

namespace hush {
class VirtualCamera;
}

/// The camera switcher of a level scene: a main follow camera on the player and a target camera
/// that takes over the view while its object is active (the camera brain blends between them).
/// The scene hands it to its level (LevelContext::cameras), where the level's objects find it.
class CameraTuto : public hush::Component {
 public:
  /// The main camera; follows the player.
  hush::Ref<hush::VirtualCamera> mainCameraVirtual;
  /// The target camera; shows the view while its object is active.
  hush::Ref<hush::VirtualCamera> targetCameraVirtual;

  /// The main camera follows target; the target camera's object goes inactive.
  void MainTargetCamera(hush::Transform* target);
  /// The target camera follows target and its object goes active.
  void ActiveTargetCamera(hush::Transform* target);
  /// The target camera's object goes inactive.
  void DeactivateTargetCamera();
  /// Keeps the main camera's view inside a world rectangle (the level's map), so walking along
  /// an edge never shows the empty outside.
  void ConfineMainCamera(const hush::RectF& world);
};
