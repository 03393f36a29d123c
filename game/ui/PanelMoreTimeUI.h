#pragma once
#include "game/ui/PanelOfferUI.h"

namespace hush {
class UiImage;
}

/// The offer that opens when the level's count-down runs out: 15 more seconds for a rewarded ad;
/// declining, or waiting 8.5 s, loses the level.
class PanelMoreTimeUI : public PanelOfferUI {
 public:
  /// Not one of the designer's fields: a bar that empties as the offer runs out (optional).
  hush::UiImage* _timeLeftBar = nullptr;

  /// Seconds of game time the offer waits before the level is lost.
  static constexpr float kOfferSeconds = 8.5f;

  /// The bar.
  void Update() override;

 protected:
  /// The run goes on with the extra time.
  void Take() override;
  /// 8.5 s, then the loss.
  hush::Routine Countdown() override;
};
