#pragma once
#include "engine/core/Component.h"
#include "game/ui/HandType.h"

namespace hush {
class RectTransform;
class UiImage;
}  // namespace hush

/// A hand pointer that follows the player's finger: it fades in while the screen is touched and
/// out when it is let go, and stays under the finger (or where the finger left). For tutorial
/// and demonstration scenes, in a man's and a woman's version.
class HandTuto : public hush::Component {
 public:
  /// Fade-in and fade-out seconds.
  float timeFade = 0.25f;
  /// The pointer's rectangle, moved to the finger.
  hush::RectTransform* _rectHand = nullptr;
  hush::UiImage* _imageHandMan = nullptr;
  hush::UiImage* _imageHandWoman = nullptr;
  /// Which hand is used; none hides the pointer for good.
  HandType handType = HandType::none;
  /// Hidden or fading out.
  bool hide = true;

  /// The woman's hand for HandType::woman, else the man's.
  hush::UiImage* imageHand() const { return handType == HandType::woman ? _imageHandWoman : _imageHandMan; }

  /// Keeps the chosen hand only and makes it clear at once.
  void Start() override;
  /// Fades with the finger and follows it.
  void Update() override;
  void OnDestroy() override;

 private:
  void FadeTo(float alpha, float seconds);
};
