#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace hush {
class Button;
class GameObject;
class RectTransform;
}  // namespace hush

/// An on/off switch: one engine button and two state objects, one shown while on, the other
/// while off.
class ButtonToggleUI : public hush::Component {
 public:
  hush::RectTransform* _rect = nullptr;
  hush::Button* _button = nullptr;
  /// Shown while the toggle is on.
  hush::GameObject* onObj = nullptr;
  /// Shown while the toggle is off.
  hush::GameObject* ofObj = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// Current state.
  bool On() const { return _on; }
  /// Sets the state and shows the matching state object (no callback, no sound).
  void SetOn(bool on);

  /// Takes defaultValue as the state without calling callback; each click then flips the state,
  /// plays "Click" and calls callback with the new state. An empty callback raises "Object is
  /// null".
  void Init(std::function<void(bool)> callback, bool defaultValue);

 private:
  bool _on = false;
};
