#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace hush {
class Button;
class RectTransform;
}  // namespace hush

/// The button of every view and panel: one engine button, a callback, and the click sound.
class ButtonUI : public hush::Component {
 public:
  /// The widget's rectangle.
  hush::RectTransform* _rect = nullptr;
  /// The engine button whose click is used.
  hush::Button* _button = nullptr;

  /// The rectangle views move and scale the widget through.
  hush::RectTransform* Rect() const { return _rect; }

  /// A click runs callback, then plays "Click". An empty callback raises "Object is null" and
  /// adds nothing. Listeners are only ever added: a second Init runs both callbacks.
  void Init(std::function<void()> callback);
  /// Sets the engine button's interactable flag.
  void Interactable(bool interactable);
};
