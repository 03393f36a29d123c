/*
 * Supplies the revive reward and a spoken-style count-down made of one offer wait per number,
 * ending in the loss.
 */
#include "game/ui/PanelReviverUI.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/services/AudioManager.h"
#include "game/ui/DisplayUI.h"

void PanelReviverUI::Take() {
  AudioManager::PlayEvent("Revive");
  if (GameManager* gm = Root::GameManager()) gm->PlayerRevived();
}

hush::Routine PanelReviverUI::Countdown() {
  for (int number = kCountdownStart;; --number) {
    // Tested after 0 has had its own step: six numbers of 1.2 s make about 7.2 s.
    if (number < 0) {
      Lose();
      co_return;
    }
    if (_timerText) _timerText->ShowText("number", {{"n", number}});
    AudioManager::PlayCue("ReviveCount");
    co_await WaitOfferSeconds(kStepSeconds);
  }
}
