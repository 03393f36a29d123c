/*
 * Waits for a network connection, then replaces the current scene with indexScene while a loading
 * screen fills its bar and fades out. LoadScene starts the Load routine, and Start calls it when
 * loadOnstar is set. The routine ends by destroying root, which carries the screen across the
 * change of scene.
 */
#include "game/gameplay/LoadSceneBarIndex.h"

#include <algorithm>

#include "engine/ads/Reachability.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

using namespace hush;

namespace {
constexpr float kMinimumDelaySeconds = 0.3f;
constexpr float kAfterConnectionSeconds = 0.05f;
constexpr float kMinimumFillSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.2f;
}  // namespace

void LoadSceneBarIndex::Start() {
  if (loadOnstar) LoadScene();
}

void LoadSceneBarIndex::LoadScene() { StartRoutine(Load()); }

Routine LoadSceneBarIndex::Load() {
  co_await Seconds{std::max(timeToStar, kMinimumDelaySeconds)};
  while (!Reachability::IsReachable()) {
    if (noConnection) noConnection->SetActive(true);
    co_await NextFrame{};
  }
  if (noConnection) noConnection->SetActive(false);
  co_await Seconds{kAfterConnectionSeconds};
  if (mode == LoadSceneMode::Additive) Log::Warning("LoadSceneBarIndex: additive loading is not supported; loading single");
  // The screen (and this loader on it) must outlive the scene it replaces, to fade out on top
  // of the new one.
  if (root) DontDestroyOnLoad(root.Get());
  auto op = SceneManager::LoadSceneAsync(indexScene);
  float t = 0.0f;
  // Lasts at least kMinimumFillSeconds however fast the load is; with a null op, time alone ends
  // it.
  while (t < kMinimumFillSeconds || (op && !op->isDone)) {
    t += Time::deltaTime;
    float progress = op ? op->progress : 1.0f;
    // Load progress is scaled by elapsed time so a fast load still fills gradually: progress 0.8
    // at 0.5 s shows 0.4.
    if (progressValue) progressValue->SetFillAmount(progress * std::clamp(t, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  CanvasGroup* group = root ? root->GetComponentInChildren<CanvasGroup>(true) : nullptr;
  t = 0.0f;
  while (t < kFadeOutSeconds) {
    t += Time::deltaTime;
    if (group) group->alpha = 1.0f - std::clamp(t / kFadeOutSeconds, 0.0f, 1.0f);
    co_await NextFrame{};
  }
  if (root) Destroy(root.Get());
}
