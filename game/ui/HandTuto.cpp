/*
 * Keeps one hand image clear until the pointer goes down, then fades it with tweens and moves it
 * every frame. Update compares the pointer state with hide, so a fade starts only on a press or a
 * release.
 */
#include "game/ui/HandTuto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

using namespace hush;

void HandTuto::Start() {
  switch (handType) {
    case HandType::woman:
      if (_imageHandMan) _imageHandMan->gameObject()->SetActive(false);
      break;
    case HandType::man:
      if (_imageHandWoman) _imageHandWoman->gameObject()->SetActive(false);
      break;
    case HandType::none: gameObject()->SetActive(false); break;
  }
  // Zero seconds, because hide starts true and the image has to match it before the first touch.
  FadeTo(0.0f, 0.0f);
}

void HandTuto::FadeTo(float alpha, float seconds) {
  UiImage* image = imageHand();
  if (!image) return;
  // Real seconds, so the hand answers the finger over a frozen level too.
  UiTweens::Fade(image, alpha, seconds).SetUpdate(true).SetId(this);
}

void HandTuto::Update() {
  bool pressed = Input::IsPointerDown();
  if (pressed && hide) {
    // Fades carry this as their id, so a quick tap stops the running fade instead of leaving two
    // tweens to pull the alpha in opposite directions.
    Tweens::Kill(this);
    FadeTo(1.0f, timeFade);
    hide = false;
  } else if (!pressed && !hide) {
    Tweens::Kill(this);
    FadeTo(0.0f, timeFade);
    hide = true;
  }
  RectTransform* parent = _rectHand ? _rectHand->parentRectTransform() : nullptr;
  glm::vec2 local{0.0f};
  // localPosition is relative to the parent, so the screen point is converted first; when that
  // fails the hand stays put.
  if (parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, Input::PointerPosition(), Camera::main(), &local)) {
    _rectHand->transform().localPosition = glm::vec3(local, 0.0f);
  }
}

void HandTuto::OnDestroy() { Tweens::Kill(this); }
