/*
 * Points a scene's two virtual cameras and switches the view by turning the target camera's object
 * on and off; a missing camera is skipped.
 */
#include "game/gameplay/CameraTuto.h"

#include "engine/render/VirtualCamera.h"

void CameraTuto::Awake() { instance = this; }

void CameraTuto::OnDestroy() {
  // A newer switcher may already have taken instance, and this one's end must not clear it.
  if (instance == this) instance = nullptr;
}

void CameraTuto::MainTargetCamera(hush::Transform* tragte) {
  if (mainCameraVirtual) mainCameraVirtual->SetFollow(tragte);
  DeactiveTargetCamera();
}

void CameraTuto::ActiveTargetCamera(hush::Transform* tragte) {
  if (!tragetCameraVirtual) return;
  tragetCameraVirtual->SetFollow(tragte);
  tragetCameraVirtual->gameObject()->SetActive(true);
}

void CameraTuto::DeactiveTargetCamera() {
  if (tragetCameraVirtual) tragetCameraVirtual->gameObject()->SetActive(false);
}

void CameraTuto::ConfineMainCamera(const hush::RectF& world) {
  if (mainCameraVirtual) mainCameraVirtual->bounds = world;
}
