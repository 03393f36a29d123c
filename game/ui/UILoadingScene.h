#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace hush {
class CanvasGroup;
class UiImage;
}  // namespace hush

/// The loading screen every scene change during play goes through: it fades in, loads the
/// scene, activates it, runs the completion action and fades out. It is visible for at least
/// 0.12 + 1 + 0.2 seconds, so the bar is seen filling even when a scene loads at once.
class UILoadingScene : public hush::Component {
 public:
  /// The screen's root; its alpha fades the whole screen. Sits on a child object: this
  /// component stays on an active object so its routine can run while the screen is hidden.
  hush::CanvasGroup* _canvasGroup = nullptr;
  /// The progress bar.
  hush::UiImage* progressValue = nullptr;

  /// Shows the screen and loads build index index; onClose (may be empty) runs once the new
  /// scene is active, before the fade-out.
  void LoadScene(int index, std::function<void()> onClose);
  /// Whether a load is under way.
  bool IsLoading() const { return loading_; }

 private:
  hush::Routine Load(int index, std::function<void()> onClose);
  bool loading_ = false;
};
