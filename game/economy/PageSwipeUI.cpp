/*
 * Judges a drag only when it ends, by the straight offset from press to release, so the other two
 * handlers do nothing.
 */
#include "game/economy/PageSwipeUI.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"

void PageSwipeUI::OnBeginDrag(hush::PointerEventData&) {}

void PageSwipeUI::OnDrag(hush::PointerEventData&) {}

void PageSwipeUI::OnEndDrag(hush::PointerEventData& data) {
  glm::vec2 moved = data.position - data.pressPosition;
  // Mostly sideways, and far enough to be meant.
  if (std::abs(moved.x) < minScreenShare * static_cast<float>(hush::Screen::width) || std::abs(moved.x) < std::abs(moved.y)) {
    return;
  }
  // With a share of 0.06 on a screen 1000 wide, an offset of -80 across and 30 down passes and
  // gives +1.
  onSwipe.Invoke(moved.x < 0.0f ? 1 : -1);
}
