/*
 * Supplies the extra-time reward, the single timed wait that ends in the loss, and a bar drawn
 * from that wait's remaining seconds.
 */
#include "game/ui/PanelMoreTimeUI.h"

#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/services/AudioManager.h"

void PanelMoreTimeUI::Take() {
  AudioManager::PlayEvent("ExtraTime");
  if (GameManager* gm = Root::GameManager()) gm->AddMoreTime();
}

hush::Routine PanelMoreTimeUI::Countdown() {
  co_await WaitOfferSeconds(kOfferSeconds);
  Lose();
}

void PanelMoreTimeUI::Update() {
  // With 4.25 of the 8.5 seconds left the bar is half full.
  if (_timeLeftBar && offerStands()) _timeLeftBar->SetFillAmount(_secondsLeft / kOfferSeconds);
}
