#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  /// Where the hand's image stands from the finger (its parent's units, y up), tried in turn: the
  /// first that covers nothing in keepClear and stays on the screen. Empty: where it was built.
  std::vector<glm::vec2> places;
  /// What the hand must leave in sight while it shows: the stick's knob under the finger, a line
  /// to read. Ones switched off count for nothing.
  std::vector<hush::Ref<hush::RectTransform>> keepClear;

  /// The woman's hand for HandType::woman, else the man's.
  hush::UiImage* imageHand() const { return handType == HandType::woman ? _imageHandWoman : _imageHandMan; }

  /// Keeps the chosen hand only and makes it clear at once.
  void Start() override;
  /// Fades with the finger.
  void Update() override;
  /// Follows the finger, once the stick has followed it this frame.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void FadeTo(float alpha, float seconds);
  // The image at the first of places that leaves keepClear in sight.
  void PlaceImage();
};
