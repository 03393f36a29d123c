#pragma once

namespace hush {
class UiImage;
}

/// The transition screen's splash image and its two alphas (0 to 255).
struct SplashImageUI {
  hush::UiImage* SplashImage = nullptr;
  /// Alpha while the screen is covered.
  int FullSplashAlpha = 255;
  /// Alpha while the screen is clear.
  int EndSplashAlpha = 0;

  /// FullSplashAlpha as a 0..1 alpha.
  float FullAlpha() const { return FullSplashAlpha / 255.0f; }
  /// EndSplashAlpha as a 0..1 alpha.
  float EndAlpha() const { return EndSplashAlpha / 255.0f; }
};
