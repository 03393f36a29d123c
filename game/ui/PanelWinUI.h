#pragma once
#include <array>

#include <glm/vec3.hpp>

#include "game/ui/PanelUI.h"

namespace hush {
class RectTransform;
class Text;
}  // namespace hush
class ButtonTextUI;
class DisplayUI;
class RewardedAdButton;

/// The level-won popup: a random coin and crystal gain, claimed plainly or, for a rewarded ad,
/// with the coins multiplied by the label under an arrow that sweeps over a scale of five. After
/// the claim the coins and crystals fly to their counters and the menu loads.
class PanelWinUI : public PanelUI {
 public:
  /// Labels on the scale.
  static constexpr int kLabels = 5;

  DisplayUI* _gainCoinText = nullptr;
  DisplayUI* _gainCrystalText = nullptr;
  /// Claims the plain gain.
  ButtonUI* _continueButton = nullptr;
  /// Claims the multiplied gain for a rewarded ad; its caption shows the multiplied coins.
  ButtonTextUI* _multiplyButton = nullptr;
  /// Not one of the designer's fields: the crystals the ad claim pays, on its button beside the coins.
  hush::Text* _multiplyCrystalText = nullptr;
  /// The scale's labels, left to right.
  std::array<hush::Text*, kLabels> _multText{};
  /// Left edge of each label along the scale, from Init.
  std::array<float, kLabels> _multSize{};
  /// The sweeping arrow, moved by its local position.
  hush::RectTransform* _arrow = nullptr;
  /// The multiplier of each label, left to right.
  std::array<int, kLabels> _multi{2, 3, 5, 3, 2};
  int _gainCoin = 0;
  int _gainCrystal = 0;
  /// Index of the label under the arrow.
  int _multiple = 0;
  /// The arrow moves.
  bool _update = false;
  /// A claim is under way; further claims are ignored.
  bool _onClaim = false;
  /// Not one of the designer's fields: runs the multiplier button's ad request (set by Init).
  RewardedAdButton* _adOffer = nullptr;

  void Init() override;
  /// Draws the gains, starts the arrow, then opens.
  void Open() override;
  /// Stops the arrow, then closes.
  void Close() override;
  /// The arrow.
  void Update() override;

  /// Pays coin and crystal once, with their flights from coinFx and from the multiplier button,
  /// shows what it paid in the gain lines, and goes back to the menu 0.85 s later.
  void WinAndClaim(int coin, int crystal, glm::vec3 coinFx);

  /// Index of the label under a scale position (0 at the left end, the labels' total width at
  /// the right): the highest i whose left edge the position is strictly past, else 0.
  int LabelAt(float scalePosition) const;
  /// Half the sweep of the arrow, in canvas units.
  static constexpr float kArrowSweep = 410.0f;
  /// Height of the arrow over the scale's centre line.
  static constexpr float kArrowY = -8.5f;
  /// Seconds from a claim to the menu.
  static constexpr float kClaimToMenuSeconds = 0.85f;
  /// Crystals a multiplied claim adds on top of the drawn gain.
  static constexpr int kAdCrystalBonus = 2;
  /// Coin icons that fly on a claim.
  static constexpr int kCoinFlightCount = 20;

 private:
  // Moves the arrow for time t and, when forced or when it entered another label, highlights
  // that label and sets the multiplier button's caption.
  void StepArrow(bool force);
  glm::vec3 WorldPositionOf(const ButtonUI* button) const;
  hush::Routine BackToMenu();
};
