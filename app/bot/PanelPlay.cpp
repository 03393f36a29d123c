#include "app/bot/PanelPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/bot/BotHands.h"
#include "app/bot/RunRecorder.h"
#include "app/bot/TaskSolver.h"
#include "game/ui/PanelWinUI.h"

namespace {

// Seconds between two taps on panels.
constexpr double kTapCooldownSeconds = 0.4;

// The panels the player answers, by the names they carry, and their buttons.
constexpr const char* kRevivePanel = "PanelRevive";
constexpr const char* kMoreTimePanel = "PanelMoreTime";
constexpr const char* kWinPanel = "PanelWin";
constexpr const char* kLosePanel = "PanelLose";
constexpr const char* kSettingsPanel = "PanelSetting";
constexpr const char* kConnectionPanel = "PanelCheckConnection";
constexpr const char* kReviveButton = "Revive";
constexpr const char* kMoreTimeButton = "MoreTime";
constexpr const char* kMultiplyButton = "Multiply";
constexpr const char* kContinueButton = "Continue";
constexpr const char* kCloseButton = "Close";
constexpr const char* kHomeButton = "Home";
constexpr const char* kResumeButton = "Resume";
// The win panel's gains and the multiplied claim's caption.
constexpr const char* kWinCoins = "Coins/Amount";
constexpr const char* kWinCrystals = "Crystals/Amount";
constexpr const char* kMultiplyCaption = "Multiply/Caption";
constexpr int kAdCrystalBonus = 2;
// Revive and extra-time offers of each kind taken through ads in one run at most.
constexpr int kOffersTakenPerRun = 3;

}  // namespace

bool PanelPlay::TapButton(const PanelSight& panel, const std::string& button, double now, BotHands& hands) {
  const ButtonSight* b = panel.Button(button);
  if (!b || !hands.Idle() || now - lastTapAt_ < kTapCooldownSeconds || !b->Tappable()) return false;
  hands.Tap(b->at);
  lastTapAt_ = now;
  return true;
}

bool PanelPlay::WaitingForAd(double now) const {
  // An ad pays as it closes, and the payment may reach the game a moment later: the patience
  // runs from the ask or from the end of the ad, whichever is later.
  return adAskedAt_ >= 0.0 && now - std::max(adAskedAt_, adLastSeenAt_) < kAdPatienceSeconds;
}

bool PanelPlay::NewShowing(const PanelSight& panel, double now) {
  // The same panel opens again and again (the screens outlive the levels): a showing is known
  // by the panel and when it opened.
  double openedAt = now - panel.openSeconds;
  if (answering_ == panel.panel && std::abs(openedAt - answeringOpenedAt_) < 0.05) return false;
  answering_ = panel.panel;
  answeringOpenedAt_ = openedAt;
  return true;
}

void PanelPlay::Offer(const PanelSight& panel, const std::string& adButton, const std::string& declineButton,
                      double now, BotHands& hands) {
  if (NewShowing(panel, now)) {
    adAskedAt_ = -1.0;
    recorder_.OfferShown(panel.name == kRevivePanel);
  }
  // A person watches a few ads for one level, not one after another for ever: with ads that
  // always fill, a level could otherwise go on as long as the ads do.
  const RunRecord* run = recorder_.Current();
  int shown = run ? (panel.name == kRevivePanel ? run->reviveOffers : run->timeOutOffers) : 0;
  bool patient = shown <= kOffersTakenPerRun;
  bool tryAd = patient && (ads_ == hush::AdFill::Always || (ads_ == hush::AdFill::Flaky && adAskedAt_ < 0.0));
  if (tryAd && adAskedAt_ < 0.0) {
    if (TapButton(panel, adButton, now, hands)) adAskedAt_ = now;
    return;
  }
  // An ad was asked for: give it time to play and pay; then, or without ads, decline.
  if (WaitingForAd(now)) return;
  if (patient && ads_ == hush::AdFill::Always && adAskedAt_ >= 0.0) {
    // Ads always fill: ask again (the first tap may have come before the ad was ready).
    if (TapButton(panel, adButton, now, hands)) adAskedAt_ = now;
    return;
  }
  TapButton(panel, declineButton, now, hands);
}

void PanelPlay::ClaimWin(const PanelSight& panel, double now, BotHands& hands) {
  auto* win = dynamic_cast<PanelWinUI*>(panel.panel.Get());
  if (NewShowing(panel, now)) {
    adAskedAt_ = -1.0;
    winClaimed_ = false;
    claimedByAd_ = false;
    pendingCoins_ = pendingCrystals_ = -1;
  }
  if (winClaimed_) return;
  // The arrow stops when a claim is paid: what was asked for is what was earned.
  if (win && !win->_update) {
    winClaimed_ = true;
    if (pendingCoins_ < 0) {
      pendingCoins_ = std::atoi(panel.Text(kWinCoins).c_str());
      pendingCrystals_ = std::atoi(panel.Text(kWinCrystals).c_str());
    } else if (claimedByAd_) {
      // The arrow swept on while the ad loaded: the button now shows what was paid.
      pendingCoins_ = std::atoi(panel.Text(kMultiplyCaption).c_str());
    }
    recorder_.Earned(pendingCoins_, pendingCrystals_);
    return;
  }
  bool tryAd = ads_ != hush::AdFill::Never && adAskedAt_ < 0.0;
  if (tryAd) {
    if (TapButton(panel, kMultiplyButton, now, hands)) {
      adAskedAt_ = now;
      claimedByAd_ = true;
      // The button shows the multiplied coins; a paid ad adds two diamonds to the shown ones.
      pendingCoins_ = std::atoi(panel.Text(kMultiplyCaption).c_str());
      pendingCrystals_ = std::atoi(panel.Text(kWinCrystals).c_str()) + kAdCrystalBonus;
    }
    return;
  }
  if (WaitingForAd(now)) return;
  if (TapButton(panel, kContinueButton, now, hands)) {
    claimedByAd_ = false;
    pendingCoins_ = std::atoi(panel.Text(kWinCoins).c_str());
    pendingCrystals_ = std::atoi(panel.Text(kWinCrystals).c_str());
  }
}

void PanelPlay::Answer(const Sight& sight, double now, bool leaveLevel, BotHands& hands) {
  const PanelSight* panel = nullptr;
  for (const PanelSight& p : sight.panels) {
    if (TaskSolver::IsTaskPanel(p) || p.openSeconds < kSettleSeconds) continue;
    panel = &p;
  }
  if (!panel) return;
  const std::string& name = panel->name;
  if (name == kRevivePanel) return Offer(*panel, kReviveButton, kCloseButton, now, hands);
  if (name == kMoreTimePanel) return Offer(*panel, kMoreTimeButton, kCloseButton, now, hands);
  if (name == kWinPanel) return ClaimWin(*panel, now, hands);
  if (name == kConnectionPanel) return;  // goes away by itself once the device is online
  if (name == kSettingsPanel) {
    if (leaveLevel && TapButton(*panel, kHomeButton, now, hands)) return;
    if (!leaveLevel && TapButton(*panel, kResumeButton, now, hands)) return;
  }
  if (name == kLosePanel) {
    // Back to the menu: the next run is chosen there.
    TapButton(*panel, kCloseButton, now, hands);
    return;
  }
  TapButton(*panel, kCloseButton, now, hands);
}
