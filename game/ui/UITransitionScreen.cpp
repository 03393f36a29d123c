/*
 * Runs the splash as a chain of two tweens: opening starts the fade in, whose end announces full
 * cover and starts the delayed fade out, whose end closes the view.
 */
#include "game/ui/UITransitionScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

using namespace hush;

void UITransitionScreen::ShowView() { DoSplash(); }

// The fades count real seconds: a level frozen under its pause must not freeze the way out.
void UITransitionScreen::DoSplash() {
  UiImage* image = _splashImage.SplashImage;
  if (!image) {
    Close();
    return;
  }
  float full = _splashImage.FullAlpha();
  float clear = _splashImage.EndAlpha();
  UiTweens::Fade(image, full, _showSplashTime).SetUpdate(true).OnComplete([this, image, clear] {
    OnFullSplashScreen.Invoke();
    UiTweens::Fade(image, clear, _hideSplashTime).SetDelay(_fullScreenWaitTime).SetUpdate(true).OnComplete([this] {
      Close();
    });
  });
}

void UITransitionScreen::CloseView() {
  // FinClose must come before the event: it ends by setting Closed, and Open is ignored in every
  // other state.
  FinClose();
  if (UiImage* image = _splashImage.SplashImage) {
    _baseColor = image->color;
    image->SetAlpha(_splashImage.EndAlpha());
  }
  OnClosedSplashScreen.Invoke();
}
