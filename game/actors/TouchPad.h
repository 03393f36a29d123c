#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {
class RectTransform;
}

/// The floating analog stick: shows up where the finger lands and steers by the knob's offset
/// from the ring. The scene hands it to its level (LevelContext::touchPad), where the player finds it.
class TouchPad : public hush::Component,
                 public hush::IPointerDownHandler,
                 public hush::IInitializePotentialDragHandler,
                 public hush::IDragHandler,
                 public hush::IPointerUpHandler {
 public:
  /// The touch area; set at creation to the component's own rectangle.
  hush::Ref<hush::RectTransform> rect;
  /// The stick's ring.
  hush::Ref<hush::RectTransform> analogBackground;
  /// The stick's knob.
  hush::Ref<hush::RectTransform> analogCenter;
  /// Ring and knob are shown.
  bool _activeAnalog = false;
  /// The last drag movement in screen units; zero outside a drag frame.
  glm::vec2 deltaVelocity{0.0f};

  /// Whether ring and knob are shown.
  bool activeAnalog() const { return _activeAnalog; }
  /// Shows or hides ring and knob together.
  void SetActiveAnalog(bool active);
  /// (knob - ring) / radius, x and y only; length 0 at rest and at most 1. While no finger is on
  /// the pad, the desktop controls' direction (keys, game controller) instead; zero while the
  /// pad is switched off.
  glm::vec3 velocityDirection() const;
  /// Half the ring's width in the pad's local units.
  float _analogRadius() const;

  /// Places ring and knob for a pointer event (both at the point when defaultPosition).
  void SetAnalogPosition(hush::PointerEventData& data, bool defaultPosition);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(hush::PointerEventData& data) override;
  void OnPointerDown(hush::PointerEventData& data) override;
  void OnDrag(hush::PointerEventData& data) override;
  void OnPointerUp(hush::PointerEventData& data) override;

 private:
  // The pointer that holds the stick, -1 while none does.
  int touchPointer_ = -1;
};
