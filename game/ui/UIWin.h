#pragma once
#include <array>

#include "game/ui/UIView.h"

namespace hush {
class RectTransform;
}
class ButtonTextUI;
class RewardedAdButton;

/// The win screen: a card with a collect button for the plain gain and a button that, for a
/// rewarded ad, pays the gain times the segment under an arrow sweeping over five equal parts.
/// It ends in the transition screen.
class UIWin : public UIView {
 public:
  static constexpr int kSegments = 5;

  hush::RectTransform* _winRect = nullptr;
  /// Takes the plain gain.
  ButtonTextUI* _nextButton = nullptr;
  /// Takes the multiplied gain for a rewarded ad.
  ButtonTextUI* _nextX3Button = nullptr;
  /// Sweeps over the scale.
  hush::RectTransform* _arrow = nullptr;
  /// Length of the sweep, canvas units.
  float _width = 0.0f;
  /// Base coin gain; 10 from each showing.
  int _gain = 0;
  /// Multiplier of each of the five equal segments, left to right.
  std::array<int, kSegments> _multi{2, 4, 6, 4, 2};
  /// Segment under the arrow.
  int _multiple = 0;
  /// The arrow moves.
  bool _update = false;
  /// Not one of the designer's fields: runs the multiplied claim's ad request (set by Init).
  RewardedAdButton* _adOffer = nullptr;

  void Init() override;
  void ShowView() override;
  void CloseView() override;
  void OnStarClosing() override;
  /// Tells the root, which opens the transition screen.
  void OnFinishClosing() override;
  void Update() override;

  /// Takes the plain gain and closes.
  void NextLevel();
  /// Asks for a rewarded ad; its reward takes the multiplied gain and closes.
  void Next3XLevel();
  /// Segment of an arrow position along the sweep, 0 to 4 (the far end counts as the last).
  int SegmentAt(float x) const;

  /// Gain of every showing.
  static constexpr int kGain = 10;
  static constexpr float kCardHiddenY = 700.0f;
  static constexpr float kArrowY = 50.0f;

 private:
  void StepArrow(bool force);
  // The gain of this showing was taken (a second claim, or a late reward, pays nothing).
  bool _claimed = false;
};
