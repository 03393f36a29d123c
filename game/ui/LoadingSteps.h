#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace hush {
class CanvasGroup;
class UiImage;
}  // namespace hush

/// The steps both scene loaders share, as routines to await from the loader's own routine.
namespace LoadingSteps {

/// Fills the bar with load progress × clamp(t, 0, 1) each frame while less than a second has
/// passed or the load is not done, so the bar is seen filling even for a scene that loads at
/// once. realTime counts unscaled frame time instead of game time.
hush::Routine FillWhileLoading(std::shared_ptr<hush::AsyncOperation> op, hush::UiImage* bar, bool realTime);
/// Sets the group's alpha from `from` towards `to` over seconds, one step per frame.
hush::Routine Fade(hush::CanvasGroup* group, float from, float to, float seconds, bool realTime);

}  // namespace LoadingSteps
