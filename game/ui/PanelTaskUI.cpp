#include "game/ui/PanelTaskUI.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/LevelContext.h"
#include "game/ui/TaskReset.h"
#include "game/services/AudioManager.h"

using namespace hush;

namespace {
// The banner drops in fast, stays long enough to read "DONE", then the panel goes.
constexpr float kBannerInSeconds = 0.25f;
constexpr float kBannerReadSeconds = 0.36f;
constexpr float kBannerHiddenY = -800.0f;

template <class F>
void ForEachDevice(GameObject* root, F&& f) {
  for (TaskReset* device : root->GetComponentsInChildren<TaskReset>(true)) f(device);
}
}  // namespace

void PanelTaskUI::Open(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  Open();
}

void PanelTaskUI::Open() {
  _countTask = countTask;
  ForEachDevice(gameObject(), [](TaskReset* d) { d->Reset(); });
  tackComplete = false;
  OnTaskStart.Invoke();
  if (_taskComplete) {
    Tweens::KillTarget(_taskComplete);
    _taskComplete->SetAnchoredPosition({0.0f, kBannerHiddenY});
  }
  PanelUI::Open();
}

void PanelTaskUI::Close() {
  bool givenUp = _open && !_onUpdate && !tackComplete;
  PanelUI::Close();
  // Left waiting, the mission could be finished by nobody (the player is offered only open
  // missions, and so are companions): it goes back to open, on the spot for the player.
  if (LevelContext* level = LevelContext::Running(); givenUp && level) level->missionGivenUp();
}

void PanelTaskUI::TaskComplete() {
  if (tackComplete) return;
  if (--_countTask > 0) {
    AudioManager::PlayCue("TaskStep");
    return;
  }
  ForEachDevice(gameObject(), [](TaskReset* d) { d->Complete(); });
  tackComplete = true;
  Log::Info("Task complete " + gameObject()->name);
  OnTaskEnd.Invoke();
  if (_onComplete) _onComplete();
  AudioManager::Play("CompleteTask");
  if (LevelContext* level = LevelContext::Running()) level->taskEnded();
  if (!_taskComplete) {
    Close();
    return;
  }
  Ref<PanelTaskUI> self = this;
  UiTweens::AnchoredPositionY(_taskComplete, 0.0f, kBannerInSeconds)
      .SetEase(Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([self] {
        if (!self) return;
        Tweens::DelayedCall(kBannerReadSeconds, [self] {
          if (self) self->Close();
        }, true).SetTarget(self.Get());
      });
}
