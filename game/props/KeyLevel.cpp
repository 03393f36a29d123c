/*
 * Turns idIcon into the key's skin name and its carrier's look, and destroys the key's arrow along
 * with the key.
 */
#include "game/props/KeyLevel.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/props/CharacterAnimationController.h"
#include "game/props/GameTags.h"

KeyLevel::KeyLevel() { areaTag = GameTags::kItemPullDrag; }

void KeyLevel::ShowCarried(CharacterAnimationController& body, bool carried) {
  // Clearing passes id 0, which is also a real bird, so the flag must tell them apart.
  body.HasKey(carried, carried ? idIcon : 0);
}

void KeyLevel::UpdateKey() {
  if (animationControl) animationControl->UpdateSkin("Bird/I" + std::to_string(idIcon));
}

void KeyLevel::OnDestroy() {
  // The arrow lives on the screen layer, not under the key.
  if (waypoint) hush::Destroy(waypoint->gameObject());
}
