#include "game/ui/UIView.h"

#include "engine/ui/CanvasGroup.h"

bool UIView::IsShown() const {
  return _visibilityStatus == WindowStatus::Opening || _visibilityStatus == WindowStatus::Opened;
}

void UIView::Init() {
  if (_canvasGroup) {
    _interactable = _canvasGroup->interactable;
    _canvasGroup->interactable = false;
  }
  gameObject()->SetActive(false);
  _visibilityStatus = WindowStatus::Closed;
}

void UIView::ShowView() { FinShow(); }
void UIView::CloseView() { FinClose(); }

void UIView::Open() {
  if (_visibilityStatus != WindowStatus::Closed) return;
  _visibilityStatus = WindowStatus::Opening;
  gameObject()->SetActive(true);
  OnStartShowing();
  ShowView();
}

void UIView::Close() {
  if (_visibilityStatus == WindowStatus::Closing || _visibilityStatus == WindowStatus::Closed) return;
  _visibilityStatus = WindowStatus::Closing;
  if (_canvasGroup) {
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
  }
  OnStarClosing();
  CloseView();
}

void UIView::FinShow() {
  if (_canvasGroup) _canvasGroup->interactable = _interactable;
  OnFinishShowing();
  onFinishShowing.Invoke(this);
  // Last, so a Close issued from a hook or listener is followed by Opened: views that chain
  // windows call the next one after FinShow returns.
  _visibilityStatus = WindowStatus::Opened;
}

void UIView::FinClose() {
  if (_canvasGroup) {
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = true;  // ready for the next opening
  }
  gameObject()->SetActive(false);
  OnFinishClosing();
  onFinishClosing.Invoke(this);
  // Last: an Open from a hook or listener of this view is ignored (it is still Closing).
  _visibilityStatus = WindowStatus::Closed;
}

void UIView::RegisterOnFinishClosing(std::function<void(UIView*)> callback) {
  onFinishClosing.Subscribe(std::move(callback));
}

void UIView::RegisterOnFinishShowing(std::function<void(UIView*)> callback) {
  onFinishShowing.Subscribe(std::move(callback));
}

void UIView::ClearViewListeners() {
  onFinishClosing.Clear();
  onFinishShowing.Clear();
}
