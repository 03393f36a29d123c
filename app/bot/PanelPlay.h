#pragma once
#include <string>

#include "app/bot/BotSight.h"
#include "engine/ads/AdNetworkOptions.h"
#include "engine/core/Ref.h"

class BotHands;
class RunRecorder;

/// How the automatic player answers the popup panels other than task panels: it takes an
/// offer paid by an ad when ads are on (and tries one when they are flaky, declining when no
/// ad comes), declines it otherwise, claims a win, gives up a lost level for the menu, and
/// closes what it has no use for. It taps the panels' buttons where they show.
class PanelPlay {
 public:
  /// Seconds after a panel shows before the first tap: its card slides in first.
  static constexpr float kSettleSeconds = 0.6f;
  /// How long an ad offer is given to pay, after the ask or after the ad closed, before it is
  /// declined (flaky ads) or asked for again.
  static constexpr double kAdPatienceSeconds = 3.0;

  PanelPlay(hush::AdFill ads, RunRecorder& recorder) : ads_(ads), recorder_(recorder) {}

  /// An ad is on screen now (real time).
  void AdShowing(double now) { adLastSeenAt_ = now; }
  /// Answers the topmost open panel at real time `now`; `leaveLevel` asks to go home from a
  /// level (the settings panel's home button).
  void Answer(const Sight& sight, double now, bool leaveLevel, BotHands& hands);

 private:
  bool TapButton(const PanelSight& panel, const std::string& button, double now, BotHands& hands);
  void Offer(const PanelSight& panel, const std::string& adButton, const std::string& declineButton, double now,
             BotHands& hands);
  void ClaimWin(const PanelSight& panel, double now, BotHands& hands);

  hush::AdFill ads_;
  RunRecorder& recorder_;
  // The offer being answered, and when its ad was asked for.
  bool NewShowing(const PanelSight& panel, double now);
  bool WaitingForAd(double now) const;
  hush::Ref<PanelUI> answering_;
  double answeringOpenedAt_ = -1.0;
  double adAskedAt_ = -1.0;
  double adLastSeenAt_ = -1.0;
  double lastTapAt_ = -1.0;
  bool winClaimed_ = false;
  // What the claim asked for shows (coins, crystals), paid once the arrow stops.
  int pendingCoins_ = -1;
  int pendingCrystals_ = -1;
  // Whether the last claim tapped was the multiplied one: it pays the label under the arrow when
  // its ad pays, which may be a later label than the one tapped while the ad was still loading.
  bool claimedByAd_ = false;
};
