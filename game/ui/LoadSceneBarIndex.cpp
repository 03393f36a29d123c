/*
 * Runs the start-up load as one routine: wait, hold until the network is reachable, load the scene
 * behind the bar, fade out and destroy the screen. The order matters, as the screen must be made
 * persistent before the load begins.
 */
#include "game/ui/LoadSceneBarIndex.h"

#include "engine/ads/Reachability.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/LoadingSteps.h"

using namespace hush;

namespace {
constexpr float kMinimumDelaySeconds = 0.3f;
constexpr float kAfterConnectionSeconds = 0.05f;
constexpr float kFadeOutSeconds = 0.2f;
}  // namespace

void LoadSceneBarIndex::Start() {
  if (loadOnstar) LoadScene();
}

void LoadSceneBarIndex::LoadScene() { StartRoutine(Load()); }

Routine LoadSceneBarIndex::Load() {
  // The larger delay wins: 2.0 waits 2 seconds, 0.1 waits 0.3.
  co_await Seconds{std::max(timeToStar, kMinimumDelaySeconds)};
  // Asked again each frame with no time limit, so loading does not begin while offline.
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
  co_await LoadingSteps::FillWhileLoading(SceneManager::LoadSceneAsync(indexScene), progressValue, false);
  CanvasGroup* group = root ? root->GetComponentInChildren<CanvasGroup>(true) : nullptr;
  // Without a group nothing is faded, but the routine still takes this time.
  co_await LoadingSteps::Fade(group, 1.0f, 0.0f, kFadeOutSeconds, false);
  if (root) Destroy(root.Get());
}
