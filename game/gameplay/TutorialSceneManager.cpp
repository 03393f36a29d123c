#include "game/gameplay/TutorialSceneManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/TouchPad.h"
#include "game/gameplay/CameraTuto.h"
#include "game/gameplay/KeyLevel.h"

void TutorialSceneManager::Start() {
  joyStick = TouchPad::instance;
  StartRoutine(TutoLevel0());
}

hush::Routine TutorialSceneManager::TutoLevel0() {
  // The stick goes while the camera shows the key, so the player cannot walk off meanwhile.
  if (joyStick) joyStick->gameObject()->SetActive(false);
  co_await hush::Seconds{kShowKeyDelaySeconds};
  if (CameraTuto::instance && keyLevel) CameraTuto::instance->ActiveTargetCamera(&keyLevel->transform());
  if (keyLevel && keyLevel->waypoint) keyLevel->waypoint->gameObject()->SetActive(true);
  co_await hush::Seconds{kShowKeySeconds};
  if (CameraTuto::instance) CameraTuto::instance->DeactiveTargetCamera();
  if (joyStick) joyStick->gameObject()->SetActive(true);
}
