#pragma once
#include "game/ui/UIView.h"

namespace hush {
class RectTransform;
}
class ButtonUI;
class RewardedAdButton;

/// The lose screen: retry (which ends the level through the transition screen), or a revive for
/// a rewarded ad (which closes the screen and resumes the level).
class UILose : public UIView {
 public:
  hush::RectTransform* _LoseRect = nullptr;
  ButtonUI* _retryButton = nullptr;
  /// Revive for a rewarded ad.
  ButtonUI* _reviveButton = nullptr;
  /// The close under way ends the level (true) or resumes it (false).
  bool _closeFinal = false;
  /// Not one of the designer's fields: runs the revive's ad request (set by Init).
  RewardedAdButton* _adOffer = nullptr;

  void Init() override;
  void ShowView() override;
  void CloseView() override;
  void OnStarClosing() override;
  /// After a retry, tells the root, which opens the transition screen.
  void OnFinishClosing() override;

  /// Ends the level: closes for good.
  void RetryLevel();
  /// Asks for a rewarded ad; its reward closes the screen and revives the player.
  void ReViveLevel();

  static constexpr float kCardHiddenY = 700.0f;
};
