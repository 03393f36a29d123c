#pragma once
#include "engine/core/Component.h"

namespace hush {

class GameObject;

/// Fades, disables or makes click-through a whole UI subtree at once. Groups nest: alphas
/// multiply and a false flag anywhere above wins, up to a group that ignores its parents.
class CanvasGroup : public Component {
 public:
  /// Opacity of everything below, 0..1.
  float alpha = 1.0f;
  /// Whether buttons and other controls below accept input.
  bool interactable = true;
  /// Whether the elements below catch the pointer (false: the pointer passes through).
  bool blocksRaycasts = true;
  /// Stops the effect of groups above this one.
  bool ignoreParentGroups = false;

  /// Product of the alphas of the enabled groups on and above the object.
  static float EffectiveAlpha(const GameObject* object);
  /// Whether every enabled group on and above the object is interactable.
  static bool AllowsInteraction(const GameObject* object);
  /// Whether every enabled group on and above the object blocks raycasts.
  static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace hush
