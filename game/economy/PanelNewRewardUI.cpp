/*
 * Fills the reward popup and pays its ad bonus. The two Open overloads record what was won in the
 * _isSkin, _isCoin and _isCrystal flags, of which exactly one is then set, and dress the view to
 * match. A tap on the claim button goes through ClaimAds to a rewarded ad, whose callback runs
 * PayClaim; that reads the flags to choose the payment and closes the popup.
 */
#include "game/economy/PanelNewRewardUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/ListSkin.h"
#include "game/ui/RewardedOffer.h"
#include "game/core/SkinIdIcon.h"
#include "game/core/Texts.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
void Show(GameObject* object, bool show) {
  if (object) object->SetActive(show);
}
}  // namespace

void PanelNewRewardUI::Init() {
  PanelUI::Init();
  // A claim button that did nothing would be a broken promise: it claims.
  if (_claimAdsButton) _claimAdsButton->Init([this] { ClaimAds(); });
}

void PanelNewRewardUI::Open(SkinIdIcon& skin) {
  _isSkin = true;
  _isCoin = false;
  _isCrystal = false;
  Show(_objRewardCurrency, false);
  Show(_objRewardSkin, true);
  // Keeps a pointer to the caller's skin, which has to outlive the popup's use of it: ClaimAds and
  // PayClaim read it later.
  _skinIdIcon = &skin;
  AudioManager::PlayEvent("NewSkin");
  if (_skeletonGraphic) {
    // The skin name is set ahead of Initialize so that the rebuilt skeleton wears it, and the
    // looping preview starts after that.
    _skeletonGraphic->initialSkinName() = skin.SkinName();
    _skeletonGraphic->Initialize();
    _skeletonGraphic->SetAnimation(kSkinPreviewAnimation, true);
  }
}

void PanelNewRewardUI::Open(int count, bool isCrystal) {
  _isSkin = false;
  _isCoin = !isCrystal;
  _isCrystal = isCrystal;
  Show(_objRewardCurrency, false);
  Show(_objRewardSkin, true);
  if (_imageRewardCurrency) _imageRewardCurrency->sprite = isCrystal ? _currencyCrystal : _currencyCoin;
  _quantity = count;
  if (_rewardQuantityText) _rewardQuantityText->ShowText("newSkin.quantity", {{"n", count}});
}

void PanelNewRewardUI::ClaimAds() {
  if (!_skinIdIcon || !_skinIdIcon->isUnlock) return;
  Ref<PanelNewRewardUI> self = this;
  RewardedOffer::Request([self] {
    if (self) self->PayClaim();
  });
}

void PanelNewRewardUI::PayClaim() {
  GameManager* gm = Root::GameManager();
  UIManager* ui = Root::UIManager();
  // The effects start at the claim button, or at the panel itself when there is none.
  glm::vec3 from = _claimAdsButton ? _claimAdsButton->transform().position() : transform().position();
  auto crystals = [&](int count) {
    if (gm) gm->GainCurrencyCrystal(count);
    if (ui) ui->ShowCrystalFx(from, count);
  };
  if (_isSkin) {
    if (ListSkin* skins = gm ? gm->skinData : nullptr; skins && _skinIdIcon) skins->Unlock(*_skinIdIcon);
    crystals(_bonusCrystals);
  } else if (_isCrystal) {
    // Prize and bonus are the same currency, so they go out as one sum: 10 crystals with a bonus
    // of 5 pay 15 in a single effect.
    crystals(_quantity + _bonusCrystals);
  } else if (_isCoin) {
    // Coins and the crystal bonus are paid apart: 100 coins with a bonus of 5 give 100 coins and 5
    // crystals.
    if (gm) gm->GainCurrencyCoin(_quantity);
    if (ui) ui->ShowCoinFx(from, _quantity);
    crystals(_bonusCrystals);
  }
  // The bonus is paid once: the popup has done its job.
  Close();
}
