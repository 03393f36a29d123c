/*
 * Pays out a won level's coins, plainly or multiplied through a rewarded ad, then hands over to
 * the root. Open leads to ShowView, which resets the showing's state and starts the tweens; from
 * then on Update moves the arrow and StepArrow keeps _multiple and the caption in step with it.
 * Both ways of collecting go through _claimed before paying, then call Close, whose hide ends in
 * FinClose. Init must come first, as Open ignores a view that is not Closed.
 */
#include "game/ui/UIWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/RewardedAdButton.h"

using namespace hush;

namespace {
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.2f;
}  // namespace

void UIWin::Init() {
  UIView::Init();
  if (_nextButton) _nextButton->Init([this] { NextLevel(); });
  if (!_adOffer) _adOffer = gameObject()->AddComponent<RewardedAdButton>();
  _adOffer->button = _nextX3Button;
  // The segment under the arrow when the reward arrives is the one that pays; a reward that
  // arrives after the gain was taken plainly pays nothing more.
  _adOffer->Init([this] {
    if (_claimed) return;
    _claimed = true;
    if (GameManager* gm = Root::GameManager()) gm->GainCurrencyCoin(_gain * _multi[static_cast<size_t>(_multiple)]);
    _update = false;
    Close();
  });
  if (_nextX3Button) _nextX3Button->Init([this] { Next3XLevel(); });
  // The hidden pose, card at kCardHiddenY and buttons at scale zero, is also where CloseView's
  // tweens end, so a later opening starts from it again.
  if (_winRect) _winRect->SetAnchoredPosition({_winRect->anchoredPosition().x, kCardHiddenY});
  for (ButtonTextUI* button : {_nextButton, _nextX3Button}) {
    if (button && button->Rect()) button->Rect()->transform().localScale = glm::vec3(0.0f);
  }
}

void UIWin::ShowView() {
  _gain = kGain;
  _update = true;
  _claimed = false;
  if (_nextButton) _nextButton->ShowText("win.collect", {{"n", _gain}});
  if (_nextX3Button) _nextX3Button->ShowText("win.plus", {{"n", 3 * _gain}});
  // The caption must say what the button pays: the segment the arrow stands on now may be the
  // one remembered from the last showing, which would leave "+30" over a different payment.
  StepArrow(true);
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (_winRect) UiTweens::AnchoredPositionY(_winRect, 0.0f, kShowSeconds).SetUpdate(true).SetId(tag);
  if (_nextButton && _nextButton->Rect()) {
    Tweens::Scale(&_nextButton->Rect()->transform(), 1.0f, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  }
  if (_nextX3Button && _nextX3Button->Rect()) {
    Tweens::Scale(&_nextX3Button->Rect()->transform(), 1.0f, kShowSeconds)
        .SetEase(Ease::OutBack).SetUpdate(true).SetId(tag).OnComplete([this] { FinShow(); });
  } else {
    FinShow();
  }
}

void UIWin::CloseView() {
  GameObject* tag = gameObject();
  // A close may come while the card still slides in; without this kill the show's completion would
  // run FinShow, marking the view Opened and giving input back during the hide.
  Tweens::Kill(tag);
  if (_winRect) UiTweens::AnchoredPositionY(_winRect, kCardHiddenY, kHideSeconds).SetUpdate(true).SetId(tag);
  if (_nextButton && _nextButton->Rect()) {
    Tweens::Scale(&_nextButton->Rect()->transform(), 0.0f, kHideSeconds).SetUpdate(true).SetId(tag);
  }
  if (_nextX3Button && _nextX3Button->Rect()) {
    // One tween reports for the group, since the hide tweens share kHideSeconds. Without this
    // button the view closes at once.
    Tweens::Scale(&_nextX3Button->Rect()->transform(), 0.0f, kHideSeconds).SetUpdate(true).SetId(tag).OnComplete([this] {
      FinClose();
    });
  } else {
    FinClose();
  }
}

void UIWin::OnStarClosing() { Root::EndWindowStartClose(); }
void UIWin::OnFinishClosing() { Root::LevelWonClosed(); }

void UIWin::Update() {
  if (_update) StepArrow(false);
}

int UIWin::SegmentAt(float x) const {
  if (!(_width > 0.0f)) return 0;
  // With a width of 500 a segment is 100 long: x = 250 gives 2, and x = 500 gives 5, clamped to 4
  // to stay a valid index into _multi.
  return std::clamp(static_cast<int>(x / (_width / kSegments)), 0, kSegments - 1);
}

void UIWin::StepArrow(bool force) {
  // Maps the sine's -1 to 1 onto 0 to _width.
  float x = _width * (std::sin(Time::time) * 0.5f + 0.5f);
  if (_arrow) _arrow->SetAnchoredPosition({x, kArrowY});
  int index = SegmentAt(x);
  if (index == _multiple && !force) return;
  _multiple = index;
  if (_nextX3Button) _nextX3Button->ShowText("number", {{"n", _multi[static_cast<size_t>(_multiple)] * _gain}});
}

void UIWin::NextLevel() {
  if (_claimed) return;
  _claimed = true;
  if (GameManager* gm = Root::GameManager()) gm->GainCurrencyCoin(_gain);
  _update = false;
  Close();
}

void UIWin::Next3XLevel() {
  if (!_claimed && _adOffer) _adOffer->Request();
}
