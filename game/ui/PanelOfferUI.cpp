/*
 * Carries an ad offer from its opening to a single outcome. Open raises _offerStands and starts
 * the derived panel's Countdown; a reward, Lose or an outside Close lowers the flag and stops the
 * routines. The reward callback checks the flag first, so Take runs at most once per opening.
 */
#include "game/ui/PanelOfferUI.h"

#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/RewardedAdButton.h"
#include "game/services/Session.h"

void PanelOfferUI::Init() {
  PanelUI::Init();
  // After the base binding: a click closes the panel first, then gives up.
  if (_closeButtonUI) _closeButtonUI->Init([this] { Lose(); });
  if (!_adOffer) _adOffer = gameObject()->AddComponent<RewardedAdButton>();
  _adOffer->button = _respawnButton;
  _adOffer->Init([this] {
    // A reward reported after the offer ended (declined, or run out) changes nothing.
    if (!_offerStands) return;
    _offerStands = false;
    StopAllRoutines();
    Close();
    Take();
  });
  if (_respawnButton) _respawnButton->Init([this] { Revive(); });
}

void PanelOfferUI::Open() {
  bool wasOpen = _open;
  PanelUI::Open();
  // The base ignores opening an open panel; going on here would restart its count-down.
  if (wasOpen) return;
  _offerStands = true;
  StopAllRoutines();
  StartRoutine(Countdown());
}

void PanelOfferUI::Close() {
  // While the panel is busy the base refuses to close, so the offer has to go on standing too.
  if (_offerStands && _open && !_onUpdate) {
    _offerStands = false;
    StopAllRoutines();
  }
  PanelUI::Close();
}

void PanelOfferUI::Revive() {
  if (_adOffer && _offerStands) _adOffer->Request();
}

void PanelOfferUI::Lose() {
  _offerStands = false;
  StopAllRoutines();
  Close();
  if (GameManager* gm = Root::GameManager()) gm->GameLose();
}

void PanelOfferUI::Update() {
  if (!_offerStands || !_adOffer || _adOffer->waiting()) return;
  AdsController* ads = Session::Find<AdsController>();
  bool ready = ads && ads->IsRewardedAdReady();
  _adOffer->ShowNoVideo(!ready);
}

hush::Routine PanelOfferUI::WaitOfferSeconds(float seconds) {
  _secondsLeft = seconds;
  // The wait ends once what is left is within the slack, not at exactly zero.
  while (_secondsLeft > RewardedAdButton::kClockSlackSeconds) {
    co_await hush::NextFrame{};
    _secondsLeft -= RewardedAdButton::CountedSeconds(_adOffer);
  }
}
