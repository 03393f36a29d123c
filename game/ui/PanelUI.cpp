#include "game/services/AudioManager.h"
#include "game/ui/PanelUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/ui/ButtonUI.h"

using namespace hush;

namespace {

// Whether a popup panel is open or opening, the one closing not counted: the level's screen
// layer stays hidden until the last one goes.
bool AnyPanelOpen() {
  for (PanelUI* panel : FindObjectsOfType<PanelUI>(true)) {
    if (panel->isOpen()) return true;
  }
  return false;
}

}  // namespace

// Panel animations count real seconds: panels open over a level that may be frozen (time
// scale 0) under them, and a frozen panel could never be closed.

void PanelUI::Init() {
  gameObject()->SetActive(true);
  if (_move && _rect) _rect->SetAnchoredPosition(_closePanel);
  if (_scale && _rect) _rect->transform().localScale = glm::vec3(_closeScale);
  if (_backgroundImage) {
    _backgroundImage->SetAlpha(0.0f);
    _backgroundImage->raycastTarget = false;
  }
  if (_closeButtonUI) _closeButtonUI->Init([this] { Close(); });
  if (_hideClosedCard && _rect) _rect->gameObject()->SetActive(false);
}

void PanelUI::Open() {
  Log::Info("Open Panel " + gameObject()->name);
  if (_open) return;
  AudioManager::PlayCue("PanelOpen");
  if (_hideClosedCard && _rect) _rect->gameObject()->SetActive(true);
  if (_backgroundImage) {
    UiTweens::Fade(_backgroundImage, _BackgroundImageFade(), _duration * 0.5f).SetUpdate(true);
    _backgroundImage->raycastTarget = true;
  }
  if (_move && _rect) {
    UiTweens::AnchoredPosition(_rect, _openPanel, _duration).SetUpdate(true).SetId(this).OnComplete([this] {
      actionOnOpened.Invoke();
    });
  } else {
    Tweens::DelayedCall(_duration, [this] { actionOnOpened.Invoke(); }, true).SetId(this).SetTarget(this);
  }
  if (_scale && _rect) {
    Tweens::Scale(&_rect->transform(), 1.0f, _duration).SetEase(_scaleOpenEaseType).SetUpdate(true).SetId(this);
  }
  _open = true;
  CanvasScreenSpace::Close();
}

void PanelUI::HideClosedCard() {
  // Reopened while moving out: the card stays on.
  if (_hideClosedCard && _rect && !_open) _rect->gameObject()->SetActive(false);
}

void PanelUI::Open(glm::vec2 AtPosition) {
  // The new place is kept, so later plain openings use it too.
  _openPanel = AtPosition;
  Open();
}

void PanelUI::Close() {
  if (_onUpdate || !_open) return;
  AudioManager::PlayCue("PanelClose");
  Tweens::Kill(this, true);
  if (_backgroundImage) {
    UiTweens::Fade(_backgroundImage, 0.0f, _duration * 0.5f).SetUpdate(true);
    _backgroundImage->raycastTarget = false;
  }
  if (_move && _rect) {
    UiTweens::AnchoredPosition(_rect, _closePanel, _duration).SetUpdate(true).SetId(this).OnComplete([this] {
      HideClosedCard();
      actionOnClosed.Invoke();
    });
  } else {
    Tweens::DelayedCall(_duration, [this] {
      HideClosedCard();
      actionOnClosed.Invoke();
    }, true).SetId(this).SetTarget(this);
  }
  if (_scale && _rect) {
    Tweens::Scale(&_rect->transform(), _closeScale, _duration).SetEase(_scaleCloseEaseType).SetUpdate(true).SetId(this);
  }
  _open = false;
  if (!AnyPanelOpen()) CanvasScreenSpace::Open();
}
