#pragma once
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hush {

class Camera;

/// One pointer's gesture as the UI handlers see it. Positions are screen pixels (origin
/// top-left, y down), as Input reports them.
struct PointerEventData {
  int pointerId = 0;
  /// Where the pointer is now.
  glm::vec2 position{0.0f};
  /// Movement since the previous event of this pointer.
  glm::vec2 delta{0.0f};
  /// Where the pointer went down.
  glm::vec2 pressPosition{0.0f};
  /// The topmost raycast target under the pointer at this event (null over nothing).
  Ref<GameObject> pointerCurrentRaycast;
  /// The object that received the press (down handler, else click handler).
  Ref<GameObject> pointerPress;
  /// The raycast target the press landed on, whatever handled it.
  Ref<GameObject> rawPointerPress;
  /// The object that receives drag events.
  Ref<GameObject> pointerDrag;
  /// The camera to convert this pointer's screen points with (null for overlay canvases);
  /// pass it to RectTransformUtility.
  Camera* pressEventCamera = nullptr;
  /// Whether a drag has begun.
  bool dragging = false;
  /// Whether releasing over the pressed object still counts as a click.
  bool eligibleForClick = false;
  /// Whether the drag waits for the pointer to move past the threshold; a handler that wants
  /// every movement (a stick) clears it in OnInitializePotentialDrag.
  bool useDragThreshold = true;
};

}  // namespace hush
