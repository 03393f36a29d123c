#pragma once
#include "game/ui/PanelOfferUI.h"

class DisplayUI;

/// The offer that opens when the player is caught: a revive for a rewarded ad, over a count-down
/// from 5 (each number for 1.2 s); declining, or letting it run out, loses the level.
class PanelReviverUI : public PanelOfferUI {
 public:
  /// The count-down number.
  DisplayUI* _timerText = nullptr;

  /// The first number shown.
  static constexpr int kCountdownStart = 5;
  /// Seconds of game time each number stays.
  static constexpr float kStepSeconds = 1.2f;

 protected:
  /// The player revives (and every panel closes as the run resumes).
  void Take() override;
  /// 5, 4, 3, 2, 1, 0, each for 1.2 s, then the loss.
  hush::Routine Countdown() override;
};
