/*
 * Moves a dragged part with the pointer in its parent's space and locks it on its target once
 * close enough; _match then ignores further drags until Reset clears it.
 */
#include "game/props/Mover.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "game/props/DragPoint.h"

void Mover::Awake() { _startPosition = transform().localPosition; }

void Mover::Reset() {
  transform().localPosition = _startPosition;
  _match = false;
}

// The part follows the finger from the first movement, with no dead zone.
void Mover::OnInitializePotentialDrag(hush::PointerEventData& data) { data.useDragThreshold = false; }

void Mover::OnDrag(hush::PointerEventData& data) {
  if (_match) return;
  glm::vec2 local;
  if (!DragPointInParent(transform(), data, &local)) return;
  transform().localPosition = glm::vec3(local, 0.0f);
  if (!_target) return;
  glm::vec3 target = _target->localPosition;
  // The comparison is strict: at the default 60, a part 59 units away snaps, while one at exactly
  // 60 keeps following.
  if (glm::distance(transform().localPosition, target) < _minDistance) {
    transform().localPosition = target;
    _match = true;
    OnMatchend.Invoke();
  }
}
