#include "game/gameplay/UILodingScene.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

using namespace hush;

namespace {
constexpr float kFadeInSeconds = 0.12f;
// The bar takes at least this long to fill, even for a scene that loads at once.
constexpr float kMinimumFillSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.2f;
}  // namespace

void UILodingScene::LoadScene(int index, std::function<void()> onClose) {
  StopAllRoutines();  // a newer request wins over one still fading
  StartRoutine(Load(index, std::move(onClose)));
}

// Timed in real frame time: a scene change must finish even when a paused panel left the game's
// time scale at 0.
Routine UILodingScene::Load(int index, std::function<void()> onClose) {
  loading_ = true;
  if (_canvasGroup) {
    _canvasGroup->gameObject()->SetActive(true);
    _canvasGroup->alpha = 0.0f;
  }
  if (progressValue) progressValue->SetFillAmount(0.0f);
  float t = 0.0f;
  while (t < kFadeInSeconds) {
    t += Time::unscaledDeltaTime;
    if (_canvasGroup) _canvasGroup->alpha = std::clamp(t / kFadeInSeconds, 0.0f, 1.0f);
    co_await NextFrame{};
  }
  auto op = SceneManager::LoadSceneAsync(index);
  t = 0.0f;
  while (t < kMinimumFillSeconds || (op && !op->isDone)) {
    t += Time::unscaledDeltaTime;
    float progress = op ? op->progress : 1.0f;
    if (progressValue) progressValue->SetFillAmount(progress * std::clamp(t, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  t = 0.0f;
  if (onClose) onClose();
  while (t < kFadeOutSeconds) {
    t += Time::unscaledDeltaTime;
    if (_canvasGroup) _canvasGroup->alpha = 1.0f - std::clamp(t / kFadeOutSeconds, 0.0f, 1.0f);
    co_await NextFrame{};
  }
  if (_canvasGroup) _canvasGroup->gameObject()->SetActive(false);
  loading_ = false;
}
