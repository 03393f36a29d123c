#include "game/economy/PanelRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/economy/DayRewardUI.h"
#include "game/economy/LastOpenGameStamp.h"
#include "game/ui/RewardedOffer.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
constexpr const char* kDayKey = "LastOpenGameDat";
constexpr int64_t kDayTicks = 864'000'000'000;
constexpr int64_t kTwoDaysTicks = 1'728'000'000'000;

// Day index on the cards; a stored day below 0 (a damaged file) counts from the first card.
int CardIndex(int day, int count) { return count > 0 ? ((day % count) + count) % count : 0; }
}  // namespace

void PanelRewardUI::Init() {
  PanelUI::Init();
  // The base has bound the close button to Close: closing claims the single reward as well.
  if (_closeButtonUI) _closeButtonUI->Init([this] { ClaimMult(1); });
  if (_claimButton) _claimButton->Init([this] { ClaimMult(1); });
  Ref<PanelRewardUI> self = this;
  if (_claimX2Button) _claimX2Button->Init([self] {
    RewardedOffer::Request([self] {
      if (self) self->ClaimMult(2);
    });
  });

  _day = Settings::GetInt(kDayKey, 0);
  int64_t now = LocalClock::NowTicks();
  // A first start (or a stamp that is not a number) finds none: this reward is due at once.
  _lastOpenGame = LastOpenGameStamp::Load(now);
  if (dayRewardUIs.empty()) return;
  int64_t late = now - (_lastOpenGame + kDayTicks);
  if (late <= 0) return;  // not more than a day since the last claim
  if (late > kTwoDaysTicks) _day = 0;  // more than three days: the streak starts again
  Open(_day);
}

DayRewardUI* PanelRewardUI::DayItem(int day) const {
  if (dayRewardUIs.empty()) return nullptr;
  return dayRewardUIs[CardIndex(day, static_cast<int>(dayRewardUIs.size()))];
}

void PanelRewardUI::Open(int day) {
  if (dayRewardUIs.empty()) return;
  int d = CardIndex(day, static_cast<int>(dayRewardUIs.size()));
  for (int i = 0; i < d; ++i) {
    if (dayRewardUIs[i]) dayRewardUIs[i]->Claimed();
  }
  if (dayRewardUIs[d]) dayRewardUIs[d]->CanClaim();
  _day = d;
  _claimable = true;
  PanelUI::Open();
}

void PanelRewardUI::ClaimMult(int factor) {
  // One claim per opening: a second tap while the card slides out, or an ad's reward that
  // comes after the single claim, pays nothing more.
  if (!_claimable) return;
  _claimable = false;
  // The streak moves on with the claim (an opening without one, a quit or a crash, keeps the
  // day), and the stamp never moves back, so a clock set back cannot pay the day again.
  _lastOpenGame = LastOpenGameStamp::Advance(LocalClock::NowTicks());
  Settings::SetInt(kDayKey, CardIndex(_day, static_cast<int>(dayRewardUIs.size())) + 1);
  DayRewardUI* item = DayItem(_day);
  GameManager* gm = Root::GameManager();
  UIManager* ui = Root::UIManager();
  if (item) {
    if (gm) gm->GainSkin(item->skin);
    glm::vec3 from = item->transform().position();
    if (int coins = factor * item->coin; coins != 0) {
      if (gm) gm->GainCurrencyCoin(coins);
      if (ui) ui->ShowCoinFx(from, coins);
    }
    if (int crystals = factor * item->crystal; crystals != 0) {
      if (gm) gm->GainCurrencyCrystal(crystals);
      if (ui) ui->ShowCrystalFx(from, crystals);
    }
    item->Claim();
  }
  Close();
}
