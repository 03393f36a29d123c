#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {
class Transform;
}

/// A lever-cart the player pulls down its vertical rail; every drag that ends at the bottom of
/// the rail reports success.
class CartMover : public hush::Component, public hush::IInitializePotentialDragHandler, public hush::IDragHandler {
 public:
  /// The upper end of the rail and the cart's starting point.
  hush::Transform* _start = nullptr;
  /// The lower end of the rail.
  hush::Transform* _end = nullptr;
  /// Raised on every drag event that ends within the last unit of the rail.
  hush::Event<> OnMatchend;

  /// Back to the top of the rail (wired by the panel layout).
  void Reset();
  void OnInitializePotentialDrag(hush::PointerEventData& data) override;
  void OnDrag(hush::PointerEventData& data) override;
};
