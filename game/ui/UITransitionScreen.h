#pragma once
#include "engine/core/Event.h"
#include "engine/render/RenderTypes.h"
#include "game/ui/SplashImageUI.h"
#include "game/ui/UIView.h"

/// The transition screen between the end of a level and the main menu: a full-screen splash image
/// fades in, stays a moment, fades out, and the screen closes, telling its listeners (the UI
/// manager, which goes back to the menu). It never finishes showing: it is Opening from its
/// opening to its close, so nothing on it ever takes input.
class UITransitionScreen : public UIView {
 public:
  SplashImageUI _splashImage;
  /// Seconds the screen stays covered.
  float _fullScreenWaitTime = 0.1f;
  /// Fade-in seconds.
  float _showSplashTime = 1.0f;
  /// Fade-out seconds.
  float _hideSplashTime = 1.0f;
  /// Raised when the screen is fully covered.
  hush::Event<> OnFullSplashScreen;
  /// Raised once the screen has closed (a listener may open it again).
  hush::Event<> OnClosedSplashScreen;
  /// The splash image's colour when the screen last closed.
  hush::Color _baseColor{};

  void ShowView() override;
  /// Closes at once, clears the image for the next opening, then tells the listeners.
  void CloseView() override;
  /// The fade in, the wait and the fade out, ending in Close.
  void DoSplash();
};
