#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/GoalItem.h"

namespace hush {
class SpriteRenderer;
class Text;
class WaypointIndicator;
}  // namespace hush
class CharacterAnimationController;

/// A level key (a bird to carry to the start point); its object is tagged "ItemPullDrag", and is
/// its use area.
class KeyLevel : public GoalItem {
 public:
  KeyLevel();

  /// Key id 0 to 5, set when spawned; selects the bird skin and the start point slot.
  int idIcon = 0;
  /// Shows the key's bird.
  hush::Ref<CharacterAnimationController> animationControl;
  /// The on-screen arrow to this key.
  hush::Ref<hush::WaypointIndicator> waypoint;

  /// Shows the bird of idIcon ("Bird/I" followed by the id).
  void UpdateKey();
  /// The bird on the carrier's head (its idIcon), or none.
  void ShowCarried(CharacterAnimationController& body, bool carried) override;
  /// The slot of its bird (idIcon).
  int Slot() const override { return idIcon; }
  /// Takes the key's arrow from the screen layer with it.
  void OnDestroy() override;
};
