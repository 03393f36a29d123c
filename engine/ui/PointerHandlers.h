#pragma once
#include "engine/ui/PointerEventData.h"

// Interfaces a Component implements to hear pointer events from the EventSystem. The event
// goes to the first object, from the raycast target up through its parents, that has an
// active and enabled component implementing the interface; every such component on that
// object gets it.

namespace hush {

/// Hears the pointer going down on it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// The pointer went down over this object.
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// Hears the release of a pointer that went down on it (wherever the release happens).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// The pointer that pressed this object went up.
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// Hears the mouse coming over it with no button held (a touch screen has no hover).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  /// The mouse is now over this object.
  virtual void OnPointerEnter() = 0;
};

/// Hears the mouse leaving it (or the hover ending: a press, the mouse out of the window).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// The mouse is no longer over this object.
  virtual void OnPointerExit() = 0;
};

/// Hears a press and a release on the same object, with no drag to another object between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// A click on this object.
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// Told, on the press, that a drag may follow.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  /// The pointer went down over this drag target.
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

/// Hears the start of a drag.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// The pointer moved past the threshold with this object as the drag target.
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Hears every movement of a drag (data.delta: movement since the previous event).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// The pointer moved during a drag of this object.
  virtual void OnDrag(PointerEventData& data) = 0;
};

/// Hears the end of a drag.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  /// The pointer went up at the end of a drag of this object.
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace hush
