#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdTypes.h"

namespace hush {

/// One ad to put on screen, with the ways the screen reports back (all on the main thread).
struct AdPresentation {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  /// How long the ad plays, in real seconds.
  float lengthSeconds = 5.0f;
  /// Rewarded ads: the countdown ran out while the ad was up.
  std::function<void()> onRewardEarned;
  /// The player tapped the ad itself (not its close button).
  std::function<void()> onClicked;
  /// The ad went away: watchedToEnd is false when it was closed before its countdown ended.
  std::function<void(bool watchedToEnd)> onClosed;
};

/// Puts a house ad on screen for LocalAdNetwork (the game's full-screen overlay).
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  /// Starts showing the ad; false when it cannot (another ad is up), and then no callback runs.
  virtual bool Present(AdPresentation presentation) = 0;
  /// Whether an ad is on screen.
  virtual bool IsPresenting() const = 0;
};

}  // namespace hush
