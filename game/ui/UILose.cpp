/*
 * Runs the lose screen, whose two ways out share one close animation. Retry and a paid revive each
 * set _closeFinal and then call Close; OnFinishClosing reads the flag to decide whether the level
 * ends. The tweens carry the game object as their id, so a new showing or closing cancels the one
 * before it.
 */
#include "game/ui/UILose.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/RewardedAdButton.h"

using namespace hush;

namespace {
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.2f;
}  // namespace

void UILose::Init() {
  UIView::Init();
  if (_retryButton) _retryButton->Init([this] { RetryLevel(); });
  if (!_adOffer) _adOffer = gameObject()->AddComponent<RewardedAdButton>();
  _adOffer->button = _reviveButton;
  _adOffer->Init([this] {
    // A reward reported after the player chose to retry changes nothing.
    if (!IsShown()) return;
    // Keeps OnFinishClosing from reporting a lost level, since this close leads back into play.
    _closeFinal = false;
    Close();
    if (GameManager* gm = Root::GameManager()) gm->PlayerRevived();
  });
  if (_reviveButton) _reviveButton->Init([this] { ReViveLevel(); });
  if (_LoseRect) _LoseRect->SetAnchoredPosition({_LoseRect->anchoredPosition().x, kCardHiddenY});
  if (_retryButton && _retryButton->Rect()) _retryButton->Rect()->transform().localScale = glm::vec3(0.0f);
}

void UILose::ShowView() {
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (_LoseRect) UiTweens::AnchoredPositionY(_LoseRect, 0.0f, kShowSeconds).SetUpdate(true).SetId(tag);
  // The retry button's tween reports the end of the showing; without a button the view counts as
  // shown at once, while the card still slides.
  if (_retryButton && _retryButton->Rect()) {
    Tweens::Scale(&_retryButton->Rect()->transform(), 1.0f, kShowSeconds)
        .SetEase(Ease::OutBack).SetUpdate(true).SetId(tag).OnComplete([this] { FinShow(); });
  } else {
    FinShow();
  }
}

void UILose::CloseView() {
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (_LoseRect) UiTweens::AnchoredPositionY(_LoseRect, kCardHiddenY, kHideSeconds).SetUpdate(true).SetId(tag);
  if (_retryButton && _retryButton->Rect()) {
    Tweens::Scale(&_retryButton->Rect()->transform(), 0.0f, kHideSeconds).SetUpdate(true).SetId(tag).OnComplete([this] {
      FinClose();
    });
  } else {
    FinClose();
  }
}

void UILose::OnStarClosing() { Root::EndWindowStartClose(); }

void UILose::OnFinishClosing() {
  if (_closeFinal) Root::LevelLoseClosed();
}

void UILose::RetryLevel() {
  // Set before Close, because CloseView may reach FinClose within the same call when there is no
  // retry button.
  _closeFinal = true;
  Close();
}

void UILose::ReViveLevel() {
  if (IsShown() && _adOffer) _adOffer->Request();
}
