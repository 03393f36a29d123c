#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/TaskReset.h"

namespace hush {
class UiImage;
}

/// A task device that succeeds once it has been held down for _fillTime seconds, showing the
/// hold on a fill bar.
class HoldButton : public hush::Component,
                   public TaskReset,
                   public hush::IPointerDownHandler,
                   public hush::IPointerUpHandler {
 public:
  /// Raised once when the hold is long enough.
  hush::Event<> OnComplete;
  /// Progress bar (optional).
  hush::UiImage* _fill = nullptr;
  /// Seconds of holding needed.
  float _fillTime = 1.0f;
  /// Releasing aborts the hold; when false one press starts a hold that runs to the end.
  bool _enableUp = true;
  bool _complete = false;
  /// Seconds held so far.
  float _timer = 0.0f;
  /// A hold is running.
  bool _down = false;

  void OnPointerDown(hush::PointerEventData& data) override;
  void OnPointerUp(hush::PointerEventData& data) override;
  void Update() override;
  void Reset() override;
  void Complete() override {}
};
