#pragma once
#include "game/ui/PanelUI.h"

class RewardedAdButton;

/// What the revive and extra-time offers share: an ad button whose reward takes the offer, a
/// close button that declines it, and a count-down (the derived panel's) that loses the level
/// when it runs out. The offer stands from its opening until it is taken or lost; only then does
/// a reward act.
class PanelOfferUI : public PanelUI {
 public:
  /// Takes the offer for a rewarded ad.
  ButtonUI* _respawnButton = nullptr;
  /// Not one of the designer's fields: runs the button's ad request (set by Init).
  RewardedAdButton* _adOffer = nullptr;

  /// The base set-up, then the close button declines and the ad button asks for an ad.
  void Init() override;
  /// Opens, then starts the count-down.
  void Open() override;
  /// Asks for a rewarded ad; its reward takes the offer.
  void Revive();
  /// Stops the count-down, closes, and loses the level.
  void Lose();
  /// A close that is not the player's decision (another panel taking over, a win meanwhile)
  /// ends the offer too: its count-down stops, and a late reward changes nothing.
  void Close() override;
  /// Whether the offer stands.
  bool offerStands() const { return _offerStands; }
  /// While the offer stands and no video can be had, says so and rests the ad button; the
  /// close button still declines, or the player waits for a video until the count-down ends.
  void Update() override;

 protected:
  /// What the offer gives, once the panel has closed.
  virtual void Take() = 0;
  /// The count-down that ends in Lose.
  virtual hush::Routine Countdown() = 0;
  /// Waits seconds of game time, held while the offer's ad is on screen (a player watching it
  /// is not losing); _secondsLeft shows what is left.
  hush::Routine WaitOfferSeconds(float seconds);
  /// Seconds left of the wait under way.
  float _secondsLeft = 0.0f;

 private:
  bool _offerStands = false;
};
