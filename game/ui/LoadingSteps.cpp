/*
 * Frame-by-frame routines for a loading bar and a fade, run on game time or on unscaled time as
 * the caller chooses.
 */
#include "game/ui/LoadingSteps.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

using namespace hush;

namespace LoadingSteps {
namespace {
// The bar takes at least this long to fill.
constexpr float kMinimumFillSeconds = 1.0f;

float FrameSeconds(bool realTime) { return realTime ? Time::unscaledDeltaTime : Time::deltaTime; }
}  // namespace

Routine FillWhileLoading(std::shared_ptr<AsyncOperation> op, UiImage* bar, bool realTime) {
  float t = 0.0f;
  // Both conditions must end: a quick load still fills for a second, and a slow one holds the
  // loop. A null operation counts as loaded.
  while (t < kMinimumFillSeconds || (op && !op->isDone)) {
    t += FrameSeconds(realTime);
    float progress = op ? op->progress : 1.0f;
    // With progress 0.5 at t = 0.4 the bar shows 0.2.
    if (bar) bar->SetFillAmount(progress * std::clamp(t, 0.0f, 1.0f));
    co_await NextFrame{};
  }
}

Routine Fade(CanvasGroup* group, float from, float to, float seconds, bool realTime) {
  float t = 0.0f;
  // With zero seconds the loop never runs, so the alpha is left alone and nothing is divided by
  // zero.
  while (t < seconds) {
    t += FrameSeconds(realTime);
    // The clamp makes the last step end exactly on the target: 0.21 of 0.2 seconds counts as 1,
    // not 1.05.
    if (group) group->alpha = from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f);
    co_await NextFrame{};
  }
}

}  // namespace LoadingSteps
