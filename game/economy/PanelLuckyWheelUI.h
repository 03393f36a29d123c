#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/PanelUI.h"

namespace hush {
class GameObject;
class Transform;
}  // namespace hush
class ButtonUI;
class DisplayUI;

/// The lucky wheel: a wheel of crystal prizes spun for free once every six hours, or at any
/// time for a rewarded ad that adds to the prize. The spin speeds up, holds its top speed for
/// two seconds and slows down; where it stops follows from where it started, no random draw.
class PanelLuckyWheelUI : public PanelUI {
 public:
  /// One per slice; the first text under each holds the slice's prize in crystals.
  std::vector<hush::GameObject*> Items;
  /// The wheel that turns.
  hush::Transform* _circleTransform = nullptr;
  /// Top speed, degrees per second.
  float _circleSpeedRotate = 360.0f;
  /// The count-down to the next free spin ("Free spin" when it is there).
  DisplayUI* _timerFree = nullptr;
  ButtonUI* _freeButton = nullptr;
  /// Spin for a rewarded ad.
  ButtonUI* _videosButton = nullptr;
  /// Crystals an ad spin adds to its prize.
  int _adsGain = 2;
  /// Time of the last spin, local-clock ticks.
  int64_t _lastFreeLuckyWheel = 0;
  /// Prize of each slice, read from the slice texts at every opening.
  std::vector<int> _gains;
  /// Current turning speed, degrees per second.
  float _speed = 0.0f;
  /// Slice highlighted now.
  int _index = -1;
  /// Seconds a stopped wheel takes to settle into the middle of its slice, so it never rests
  /// on the line between two prizes.
  static constexpr float kSettleSeconds = 0.25f;

  /// Binds the two spin buttons and reads the last spin's time (a first start stores now).
  void Init() override;
  /// Reads the prizes from the slice texts, then opens; a slice text that is not a whole
  /// number keeps the panel closed (with an error line).
  void Open() override;
  /// The free spin (ignored while busy).
  void StartLockWheel();
  /// The spin for an ad: busy at once, spinning once the ad has paid, idle again when it will not.
  void StartLockWheelAds();
  /// The spin itself, ending in the middle of a slice whose prize stays lit; adsGain is added to
  /// the prize.
  hush::Routine IStartLockWheel(int adsGain);
  /// Pays a prize and restarts the six-hour wait.
  void CollectCrystal(int crystal);
  /// Shows the free-spin button (and hides the ad one) when true, the reverse when false.
  void FreeButtonInteractable(bool interactable);
  /// While busy the wheel turns and the slice under the pointer lights up; otherwise the
  /// count-down runs.
  void Update() override;

  /// The wheel's angle, 0 to 360 degrees.
  float WheelAngle() const;
  /// The slice whose range holds an angle.
  int SliceAt(float angle) const;
  /// Whether a spin is running (or waiting for its ad).
  bool IsSpinning() const { return _onUpdate; }

 private:
  void HighlightSlice(int slice);
  void SetWheelAngle(float degrees);
};
