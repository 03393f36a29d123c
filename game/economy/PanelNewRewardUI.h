#pragma once
#include "engine/render/Sprite.h"
#include "game/ui/PanelUI.h"

namespace hush {
class AnimatedSkeletonUI;
class GameObject;
class UiImage;
}  // namespace hush
class ButtonUI;
class DisplayUI;
class SkinIdIcon;

/// The new-reward popup: shows a skin the player has just won (the preview dressed in it) with
/// an ad offer of a few crystals on top. The shop opens it over a won skin.
class PanelNewRewardUI : public PanelUI {
 public:
  /// Claims the bonus for a rewarded ad.
  ButtonUI* _claimAdsButton = nullptr;
  DisplayUI* _rewardQuantityText = nullptr;
  hush::AnimatedSkeletonUI* _skeletonGraphic = nullptr;
  hush::GameObject* _objRewardCurrency = nullptr;
  hush::UiImage* _imageRewardCurrency = nullptr;
  hush::GameObject* _objRewardSkin = nullptr;
  hush::Sprite _currencyCoin{};
  hush::Sprite _currencyCrystal{};
  SkinIdIcon* _skinIdIcon = nullptr;
  int _quantity = 0;
  bool _isSkin = false;
  bool _isCoin = false;
  bool _isCrystal = false;
  /// Crystals the ad claim adds.
  int _bonusCrystals = 5;

  using PanelUI::Open;
  /// Binds the claim button to ClaimAds.
  void Init() override;
  /// Shows a won skin (does not open the panel).
  void Open(SkinIdIcon& skinIdIcon);
  /// Shows a won amount of coins or crystals (does not open the panel). Like the skin form it
  /// shows the skin part and hides the currency part.
  void Open(int count, bool isCrystal);
  /// For an owned skin only: after a rewarded ad, pays the reward with its bonus and closes.
  void ClaimAds();
  /// What the ad's reward pays.
  void PayClaim();
};
