#include "game/ui/UILevel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/ProgressBarTextUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
constexpr float kSlideSeconds = 0.7f;
constexpr float kBarGrowSeconds = 0.6f;

// Whether the UI manager registered (and so set up) the panel at start-up.
bool Registered(const PanelUI* panel) {
  UIManager* ui = Root::UIManager();
  if (!ui) return false;
  for (const Ref<PanelUI>& p : ui->allPanels()) {
    if (p.Get() == panel) return true;
  }
  return false;
}

void SetY(RectTransform* rect, float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }
void SetX(RectTransform* rect, float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }
}  // namespace

void UILevel::Init() {
  if (_pauseButton) {
    _pauseButton->Init([this] {
      if (_panelPause) _panelPause->Open();
    });
  }
  // A panel set up twice binds its buttons twice (one tap would replay the level twice), so the
  // pause panel of the root's canvas, which the manager set up, is left as it is.
  if (_panelPause && !Registered(_panelPause)) _panelPause->Init();
  if (_topRect) SetY(_topRect, kTopHiddenY);
  if (_topRightRect) SetX(_topRightRect, kTopRightHiddenX);
  UIView::Init();
}

// The view's animations count real seconds, like the panels over it, so they finish over a
// level frozen by its pause.
void UILevel::ShowView() {
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (RectTransform* bar = _missionProgressBar ? _missionProgressBar->Rect() : nullptr) {
    bar->SetAnchoredPosition({0.0f, kBarHiddenY});
    bar->transform().localScale = glm::vec3(0.0f);
    Tweens::Scale(&bar->transform(), 1.0f, kBarGrowSeconds).SetUpdate(true).SetId(tag).OnComplete([bar, tag] {
      UiTweens::AnchoredPositionY(bar, 0.0f, kSlideSeconds).SetUpdate(true).SetId(tag);
    });
  }
  if (_topRect) UiTweens::AnchoredPositionY(_topRect, 0.0f, kSlideSeconds).SetUpdate(true).SetId(tag);
  if (_topRightRect) {
    UiTweens::AnchoredPositionX(_topRightRect, 0.0f, kSlideSeconds).SetUpdate(true).SetId(tag).OnComplete([this] {
      FinShow();
    });
  } else {
    Tweens::DelayedCall(kSlideSeconds, [this] { FinShow(); }, true).SetId(tag).SetTarget(this);
  }
}

void UILevel::CloseView() {
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (RectTransform* bar = _missionProgressBar ? _missionProgressBar->Rect() : nullptr) {
    UiTweens::AnchoredPositionY(bar, kBarClosedY, kSlideSeconds).SetUpdate(true).SetId(tag);
  }
  if (_topRect) UiTweens::AnchoredPositionY(_topRect, kTopHiddenY, kSlideSeconds).SetUpdate(true).SetId(tag);
  if (_topRightRect) {
    UiTweens::AnchoredPositionX(_topRightRect, kTopRightClosedX, kSlideSeconds).SetUpdate(true).SetId(tag).OnComplete([this] {
      FinClose();
    });
  } else {
    Tweens::DelayedCall(kSlideSeconds, [this] { FinClose(); }, true).SetId(tag).SetTarget(this);
  }
}
