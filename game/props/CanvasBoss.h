#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/ModeId.h"

namespace hush {
class Text;
class UiImage;
}  // namespace hush

/// The speech bubble above the patrolling doctor: shows the mode's goal icon for a while at the
/// start of a level.
class CanvasBoss : public hush::Component {
 public:
  /// The bubble.
  hush::Ref<hush::GameObject> boxChatObject;
  /// The goal icon.
  hush::Ref<hush::UiImage> iconObjectImage;
  /// Goal icon of the bird mode.
  hush::Sprite iconWinMode1;
  /// Goal icon of the captain mode.
  hush::Sprite iconWinMode2;

  /// Chooses the goal icon and opens the bubble (nothing in the mission mode).
  void Find(ModeId modeGameType);
  /// The bubble's show and hide sequence.
  void Open();

 private:
  void SetBubble(bool shown);
  hush::Routine RunBubble();
};
