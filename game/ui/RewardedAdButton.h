#pragma once
#include <functional>

#include "engine/core/Component.h"

class ButtonUI;
class DisplayUI;

/// The ad button of an offer paid by a rewarded ad (revive, more time, a multiplied gain): a tap
/// asks for the ad and the reward runs the offer. While the request is open the button waits
/// (it takes no second tap) and the panel may hold its count-down; when no reward comes the
/// button is usable again, and when there was no ad at all a hint says so for a moment. So an
/// ad that fills nothing or is closed early never leaves the panel waiting.
class RewardedAdButton : public hush::Component {
 public:
  /// The button the player taps; not interactable while a request is open.
  ButtonUI* button = nullptr;
  /// Shown for a moment when no ad could be shown (optional).
  DisplayUI* noAdHint = nullptr;

  /// onReward runs when an ad of Request has paid. The panel binds the button to its own
  /// action, which calls Request.
  void Init(std::function<void()> onReward);
  /// Asks for an ad unless a request is already open; the button waits meanwhile.
  void Request();
  /// Whether a request is open (its ad may be on screen).
  bool waiting() const { return _waiting; }
  /// While none is true no video can be had: the hint stays and the button rests; false gives
  /// the button back (a hint shown by a request that found no ad still goes by its own timer).
  void ShowNoVideo(bool none);

  /// Game seconds of this frame that an offer's count-down counts: none while offer's request is
  /// open, since its ad is on screen (offer may be null: every second counts).
  static float CountedSeconds(const RewardedAdButton* offer);
  /// Clock slack when a count-down compares what is left with zero.
  static constexpr float kClockSlackSeconds = 1e-4f;

  /// Real seconds the no-ad hint stays.
  static constexpr float kHintSeconds = 2.0f;

  void OnDestroy() override;

 private:
  void EndWait();
  void ShowHint();

  std::function<void()> _onReward;
  bool _waiting = false;
  bool _noVideo = false;
};
