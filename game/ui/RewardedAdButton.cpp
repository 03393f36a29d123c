#include "game/ui/RewardedAdButton.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ui/RewardedOffer.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/services/Session.h"

void RewardedAdButton::Init(std::function<void()> onReward) {
  _onReward = std::move(onReward);
  if (noAdHint) noAdHint->gameObject()->SetActive(false);
}

void RewardedAdButton::Request() {
  if (_waiting) return;
  // Whether an ad can be shown at all decides what a missing reward means: nothing to show
  // (say so), or an ad closed before it paid (the player knows).
  AdsController* ads = Session::Find<AdsController>();
  bool ready = ads && ads->IsRewardedAdReady();
  _waiting = true;
  if (button) button->Interactable(false);
  hush::Ref<RewardedAdButton> self = this;
  RewardedOffer::Request(
      [self] {
        RewardedAdButton* me = self.Get();
        if (!me) return;
        me->EndWait();
        if (me->_onReward) me->_onReward();
      },
      [self, ready] {
        RewardedAdButton* me = self.Get();
        if (!me) return;
        me->EndWait();
        if (!ready) me->ShowHint();
      });
}

float RewardedAdButton::CountedSeconds(const RewardedAdButton* offer) {
  return offer && offer->waiting() ? 0.0f : hush::Time::deltaTime;
}

void RewardedAdButton::EndWait() {
  _waiting = false;
  if (button) button->Interactable(!_noVideo);
}

void RewardedAdButton::ShowNoVideo(bool none) {
  if (none == _noVideo) return;
  _noVideo = none;
  if (button) button->Interactable(!none);
  if (!noAdHint) return;
  if (none) {
    hush::Tweens::Kill(this);
    noAdHint->gameObject()->SetActive(true);
  } else {
    noAdHint->gameObject()->SetActive(false);
  }
}

void RewardedAdButton::ShowHint() {
  if (!noAdHint) return;
  noAdHint->gameObject()->SetActive(true);
  hush::Tweens::Kill(this);
  hush::GameObject* hint = noAdHint->gameObject();
  // Real time: the hint must go away over a level frozen under its panel as well.
  hush::Tweens::DelayedCall(kHintSeconds, [hint] { hint->SetActive(false); }, true).SetId(this).SetTarget(hint);
}

void RewardedAdButton::OnDestroy() { hush::Tweens::Kill(this); }
