#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {
class Transform;
}

/// A task part the player drags onto its place: it follows the pointer until it comes within
/// _minDistance of its target, then snaps there and stays.
class Mover : public hush::Component, public hush::IInitializePotentialDragHandler, public hush::IDragHandler {
 public:
  /// Raised when the part snaps into place.
  hush::Event<> OnMatchend;
  /// Snapping distance in the parent's local units.
  float _minDistance = 60.0f;
  /// The place the part must reach; shares the mover's parent.
  hush::Transform* _target = nullptr;
  /// Local position at creation.
  glm::vec3 _startPosition{0.0f};
  bool _match = false;

  void Awake() override;
  /// Back to the start position, free again (wired by the panel layout).
  void Reset();
  void OnInitializePotentialDrag(hush::PointerEventData& data) override;
  void OnDrag(hush::PointerEventData& data) override;
};
