/*
 * Switches the view by toggling only the target camera's object; the main camera's object is left
 * as it is.
 */
#include "game/props/CameraTuto.h"

#include "engine/render/VirtualCamera.h"

void CameraTuto::MainTargetCamera(hush::Transform* target) {
  if (mainCameraVirtual) mainCameraVirtual->SetFollow(target);
  DeactivateTargetCamera();
}

void CameraTuto::ActiveTargetCamera(hush::Transform* target) {
  if (!targetCameraVirtual) return;
  // Set before activation, so the camera does not go active still following an earlier target.
  targetCameraVirtual->SetFollow(target);
  targetCameraVirtual->gameObject()->SetActive(true);
}

void CameraTuto::DeactivateTargetCamera() {
  if (targetCameraVirtual) targetCameraVirtual->gameObject()->SetActive(false);
}

void CameraTuto::ConfineMainCamera(const hush::RectF& world) {
  if (mainCameraVirtual) mainCameraVirtual->bounds = world;
}
