#include "app/bot/PanelPlay.h"

#include "app/bot/BotHands.h"
#include "app/bot/RunRecorder.h"
#include "app/bot/TaskSolver.h"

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

}  // namespace

bool PanelPlay::TapButton(const PanelSight& panel, const std::string& button, double now, BotHands& hands) {
  const ButtonSight* b = panel.Button(button);
  if (!b || !b->tappable || !hands.Idle() || now - lastTapAt_ < kTapCooldownSeconds) return false;
  hands.Tap(b->at);
  lastTapAt_ = now;
  return true;
}

void PanelPlay::Offer(const PanelSight& panel, const std::string& adButton, const std::string& declineButton,
                      double now, BotHands& hands) {
  if (answering_ != panel.panel) {
    answering_ = panel.panel;
    adAskedAt_ = -1.0;
    recorder_.OfferShown(panel.name == kRevivePanel);
  }
  bool tryAd = ads_ == hush::AdFill::Always || (ads_ == hush::AdFill::Flaky && adAskedAt_ < 0.0);
  if (tryAd && adAskedAt_ < 0.0) {
    if (TapButton(panel, adButton, now, hands)) adAskedAt_ = now;
    return;
  }
  // An ad was asked for: give it time to play and pay; then, or without ads, decline.
  if (adAskedAt_ >= 0.0 && now - adAskedAt_ < kAdPatienceSeconds) return;
  if (ads_ == hush::AdFill::Always && adAskedAt_ >= 0.0) {
    // Ads always fill: ask again (the first tap may have come before the ad was ready).
    if (TapButton(panel, adButton, now, hands)) adAskedAt_ = now;
    return;
  }
  TapButton(panel, declineButton, now, hands);
}

void PanelPlay::ClaimWin(const PanelSight& panel, double now, BotHands& hands) {
  if (answering_ != panel.panel) {
    answering_ = panel.panel;
    adAskedAt_ = -1.0;
    winClaimed_ = false;
  }
  if (winClaimed_) return;
  bool tryAd = ads_ != hush::AdFill::Never && adAskedAt_ < 0.0;
  if (tryAd) {
    if (TapButton(panel, kMultiplyButton, now, hands)) adAskedAt_ = now;
    return;
  }
  if (adAskedAt_ >= 0.0 && now - adAskedAt_ < kAdPatienceSeconds) return;
  if (TapButton(panel, kContinueButton, now, hands)) winClaimed_ = true;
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
