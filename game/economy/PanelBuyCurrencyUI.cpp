/*
 * Pays out free currency for rewarded ads. Init binds each button to an ad request, and the reward
 * callback of that request calls the matching pay method, so a tap alone gives nothing. Each
 * payout raises the balance through the game manager and starts a flight effect through the UI
 * manager; either one may be absent without stopping the other.
 */
#include "game/economy/PanelBuyCurrencyUI.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/ui/RewardedOffer.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
// Without a button the effect starts from the origin.
glm::vec3 Where(const ButtonUI* button) { return button ? button->transform().position() : glm::vec3(0.0f); }
}  // namespace

void PanelBuyCurrencyUI::Init() {
  PanelUI::Init();
  // The reward arrives later, so the callbacks hold a Ref and test it before paying.
  Ref<PanelBuyCurrencyUI> self = this;
  if (_adsButtonFreeCoin) _adsButtonFreeCoin->Init([self] {
    RewardedOffer::Request([self] {
      if (self) self->PayFreeCoins();
    });
  });
  if (_adsButtonFreeCrystal) _adsButtonFreeCrystal->Init([self] {
    RewardedOffer::Request([self] {
      if (self) self->PayFreeCrystals();
    });
  });
}

void PanelBuyCurrencyUI::PayFreeCoins() {
  GameManager* gm = Root::GameManager();
  UIManager* ui = Root::UIManager();
  if (gm) gm->GainCurrencyCoin(freeCoins);
  if (ui) ui->ShowCoinFx(Where(_adsButtonFreeCoin), freeCoinsFlight);
  if (freeCoinsCrystals > 0) {
    if (gm) gm->GainCurrencyCrystal(freeCoinsCrystals);
    if (ui) ui->ShowCrystalFx(Where(_adsButtonFreeCrystal), freeCoinsCrystals);
  }
}

void PanelBuyCurrencyUI::PayFreeCrystals() {
  if (GameManager* gm = Root::GameManager()) gm->GainCurrencyCrystal(freeCrystals);
  if (UIManager* ui = Root::UIManager()) ui->ShowCrystalFx(Where(_adsButtonFreeCrystal), freeCrystals);
}
