#include "game/props/KeyLevel.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/props/CharacterAnimationController.h"

void KeyLevel::UpdateKey() {
  if (animationControl) animationControl->UpdateSkin("Bird/I" + std::to_string(idIcon));
}

void KeyLevel::OnDestroy() {
  // The arrow lives on the screen layer, not under the key.
  if (waypoint) hush::Destroy(waypoint->gameObject());
}
