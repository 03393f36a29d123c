#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/WindowStatus.h"

namespace hush {
class CanvasGroup;
}

/// Base of every full-screen view (main menu, transition screen, level screens): a four-state
/// visibility machine over the view's object and canvas group. Derived views animate in
/// ShowView / CloseView and end them with FinShow / FinClose from the completion of their last
/// tween; they tag their tweens with gameObject() and kill that tag before starting new ones, so
/// an interrupted animation never reports its end.
class UIView : public hush::Component {
 public:
  /// Told, with the view, when a close has finished.
  hush::Event<UIView*> onFinishClosing;
  /// Told, with the view, when an open has finished.
  hush::Event<UIView*> onFinishShowing;
  /// Switches interaction and raycast blocking of the whole view at once (may be null).
  hush::CanvasGroup* _canvasGroup = nullptr;
  /// The canvas group's interactable flag as designed; saved by Init, restored once opened.
  bool _interactable = false;

  /// Current state. Opening until Init, so a view that was never set up cannot be opened.
  WindowStatus VisibilityStatus() const { return _visibilityStatus; }
  void SetVisibilityStatus(WindowStatus status) { _visibilityStatus = status; }
  /// Whether the view shows or is showing (Opening or Opened).
  bool IsShown() const;

  /// Puts the view in its closed state: saves the interactable flag, locks input, deactivates.
  virtual void Init();
  /// The show animation; the base ends it at once.
  virtual void ShowView();
  /// The hide animation; the base ends it at once.
  virtual void CloseView();
  virtual void OnStartShowing() {}
  virtual void OnFinishShowing() {}
  virtual void OnStarClosing() {}
  virtual void OnFinishClosing() {}

  /// Starts showing a Closed view; ignored in every other state.
  void Open();
  /// Starts hiding an Opening or Opened view; ignored while Closing or Closed.
  void Close();
  /// Ends the show: input back, hook, listeners, then Opened (last).
  void FinShow();
  /// Ends the hide: deactivates, hook, listeners, then Closed (last).
  void FinClose();
  /// Adds a listener; one added twice runs twice.
  void RegisterOnFinishClosing(std::function<void(UIView*)> callback);
  void RegisterOnFinishShowing(std::function<void(UIView*)> callback);
  /// Drops every listener of both callbacks.
  void ClearViewListeners();

 private:
  WindowStatus _visibilityStatus = WindowStatus::Opening;
};
