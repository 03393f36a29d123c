/*
 * Moves the cart along its rail by the pointer's height alone, holding it between the two ends.
 */
#include "game/props/CartMover.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "game/props/DragPoint.h"

void CartMover::Reset() {
  if (_start) transform().localPosition = _start->localPosition;
}

void CartMover::OnInitializePotentialDrag(hush::PointerEventData& data) { data.useDragThreshold = false; }

void CartMover::OnDrag(hush::PointerEventData& data) {
  if (!_start || !_end) return;
  glm::vec2 local;
  if (!DragPointInParent(transform(), data, &local)) return;
  float lowest = _end->localPosition.y;
  float highest = _start->localPosition.y;
  // The ends may lie in either order, while clamp needs the smaller bound first.
  float y = std::clamp(local.y, std::min(lowest, highest), std::max(lowest, highest));
  // Both values are cut toward zero: with the end at -200.5, a y of -200.2 matches and -199.9 does
  // not.
  if (static_cast<int>(y) == static_cast<int>(lowest)) OnMatchend.Invoke();
  transform().localPosition = {_start->localPosition.x, y, _start->localPosition.z};
}
