#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiNavigation.h"

namespace hush {

class Camera;
class Canvas;

/// Pixels a pressed pointer must travel before a drag begins, so a slightly shaky tap on a
/// button in a scroll view stays a tap.
constexpr float kDefaultDragThresholdPixels = 10.0f;

/// The topmost raycast target under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
  /// The canvas's event camera (null for overlay canvases).
  Camera* camera = nullptr;
};

/// Delivers this frame's pointer events (Input::PointerEvents, screen pixels) to the UI: the
/// topmost raycast target under the pointer, through its handler interfaces (PointerHandlers.h).
/// A hovering mouse (Input::HoverPosition) gets enter and exit calls. Then the keyboard and
/// controller navigation (UiNavigation) takes its turn.
/// Runs in the Input stage, so handlers see a frame's events before any Update. Each pointer id
/// is tracked on its own (several fingers). While the scene is paused (a full-screen overlay)
/// presses and drags are not delivered; a release then still ends its gesture, without a click.
/// Created by the first canvas.
class EventSystem : public EngineService {
 public:
  EventSystem();
  ~EventSystem() override;

  /// The event system of the current engine.
  static EventSystem& Get();

  /// Pixels before a press turns into a drag.
  float dragThresholdPixels = kDefaultDragThresholdPixels;

  /// The topmost raycast target under a screen point (canvases by sortingOrder, then the last
  /// drawn element), skipping subtrees whose canvas groups do not block raycasts and points
  /// outside masks.
  RaycastResult Raycast(glm::vec2 screen) const;
  /// Whether the pointer (by id) is over a raycast target as of its last event.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  /// The object a tap at a screen point would click (the click handler above the topmost
  /// raycast target there), or null.
  GameObject* ClickTargetAt(glm::vec2 screen) const;
  /// Keyboard and controller use of the buttons.
  UiNavigation& navigation() { return *navigation_; }
  /// Handles the frame's pointer events now (the Input stage calls it).
  void Process();
  /// Handles one pointer event (tests and tools may feed events directly).
  void HandleEvent(const PointerEvent& event);

  // Canvas registration, done by Canvas's constructor and destructor.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  /// Active root canvases, bottom first.
  std::vector<Canvas*> SortedCanvases() const;

 private:
  void Press(PointerEventData& d, glm::vec2 position);
  void Move(PointerEventData& d, glm::vec2 position);
  void Release(PointerEventData& d, glm::vec2 position);
  void UpdateHover();

  std::vector<Canvas*> canvases_;
  std::map<int, PointerEventData> pressed_;
  // The press camera by pointer, held as a handle so a camera gone mid-gesture reads as null.
  std::map<int, Ref<Camera>> pressCameras_;
  std::map<int, bool> overTarget_;
  Ref<GameObject> hovered_;
  std::unique_ptr<UiNavigation> navigation_;
  int systemId_ = 0;
  uint64_t nextCanvasIndex_ = 1;

  friend class Canvas;
};

}  // namespace hush
