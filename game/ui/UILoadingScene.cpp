#include "game/ui/UILoadingScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/LoadingSteps.h"

using namespace hush;

namespace {
constexpr float kFadeInSeconds = 0.12f;
constexpr float kFadeOutSeconds = 0.2f;
}  // namespace

void UILoadingScene::LoadScene(int index, std::function<void()> onClose) {
  StopAllRoutines();  // a newer request wins over one still fading
  StartRoutine(Load(index, std::move(onClose)));
}

// Timed in real frame time: a scene change must finish even when a paused panel left the game's
// time scale at 0.
Routine UILoadingScene::Load(int index, std::function<void()> onClose) {
  loading_ = true;
  if (_canvasGroup) {
    _canvasGroup->gameObject()->SetActive(true);
    _canvasGroup->alpha = 0.0f;
  }
  if (progressValue) progressValue->SetFillAmount(0.0f);
  co_await LoadingSteps::Fade(_canvasGroup, 0.0f, 1.0f, kFadeInSeconds, true);
  co_await LoadingSteps::FillWhileLoading(SceneManager::LoadSceneAsync(index), progressValue, true);
  if (onClose) onClose();
  co_await LoadingSteps::Fade(_canvasGroup, 1.0f, 0.0f, kFadeOutSeconds, true);
  if (_canvasGroup) _canvasGroup->gameObject()->SetActive(false);
  loading_ = false;
}
