#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace hush {
class RectTransform;
class UiImage;
}  // namespace hush
class ButtonUI;

/// Base of every popup panel: a card that moves and/or scales in over the screen, optionally
/// over a dimming backdrop that blocks input while open, and out again. The panel's object
/// stays active; a closed panel waits at its closed place.
class PanelUI : public hush::Component {
 public:
  /// Dimming backdrop behind the card (optional); catches input only while the panel is open.
  hush::UiImage* _backgroundImage = nullptr;
  /// The card: the object that moves and scales.
  hush::RectTransform* _rect = nullptr;
  /// Seconds of the move and scale animations; the backdrop fades in half of it.
  float _duration = 0.0f;
  /// Anchored position of the card when closed.
  glm::vec2 _closePanel{0.0f, -400.0f};
  /// Anchored position of the card when open.
  glm::vec2 _openPanel{0.0f, 0.0f};
  /// The card scales between _closeScale and 1.
  bool _scale = false;
  /// The card moves between _closePanel and _openPanel.
  bool _move = true;
  /// Uniform scale of the card when closed.
  float _closeScale = 0.0f;
  hush::Ease _scaleOpenEaseType = hush::Ease::Linear;
  hush::Ease _scaleCloseEaseType = hush::Ease::Linear;
  /// The card is switched off while the panel is closed (and back on when it opens), so a closed
  /// panel costs nothing to draw or update; for cards whose content need not run while away.
  bool _hideClosedCard = false;
  /// The panel's close button (optional).
  ButtonUI* _closeButtonUI = nullptr;
  /// Open or opening.
  bool _open = false;
  /// Busy: while set, Close is ignored (a spinning wheel, a skin draw).
  bool _onUpdate = false;
  /// Raised when the opening animation ends.
  hush::Event<> actionOnOpened;
  /// Raised when the closing animation ends.
  hush::Event<> actionOnClosed;

  hush::RectTransform* Rect() const { return _rect; }
  bool isOpen() const { return _open; }
  /// The backdrop's alpha while open.
  virtual float _BackgroundImageFade() const { return 0.9f; }

  /// Puts the panel in its closed place and binds its close button to Close. Derived panels
  /// call the base first, then bind their own buttons.
  virtual void Init();
  /// Starts opening (writes "Open Panel " + name even when already open, then ignores it) and
  /// hides the in-level screen-space layer.
  virtual void Open();
  /// Opens with the card's open place moved to AtPosition.
  void Open(glm::vec2 AtPosition);
  /// Starts closing; ignored while closed or busy. An unfinished opening first jumps to its
  /// end (raising actionOnOpened). The screen-space layer comes back unless a panel stays open.
  virtual void Close();

 private:
  void HideClosedCard();
};
