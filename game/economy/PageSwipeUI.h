#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

/// Turns a sideways swipe over its rectangle into a page turn: a drag that ends far enough left
/// of where it began asks for the next page (+1), one that ends far enough right for the one
/// before (-1). Taps and short drags ask for nothing, so the buttons under it still work.
class PageSwipeUI : public hush::Component,
                    public hush::IBeginDragHandler,
                    public hush::IDragHandler,
                    public hush::IEndDragHandler {
 public:
  /// How far a swipe must go, as a share of the screen's width.
  float minScreenShare = 0.06f;
  /// Raised with +1 (next page) or -1 (page before).
  hush::Event<int> onSwipe;

  void OnBeginDrag(hush::PointerEventData& data) override;
  void OnDrag(hush::PointerEventData& data) override;
  void OnEndDrag(hush::PointerEventData& data) override;
};
