/*
 * Moves a bar's fill image, at once or by a short linear tween in real time, after ending the
 * tween already running on it.
 */
#include "game/ui/ProgressBarUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace {
// Short enough that a bar following a counter never lags behind it visibly.
constexpr float kFillSeconds = 0.1f;
}  // namespace

void ProgressBarUI::SetProgressionRaw(float progression) {
  if (!_transparentImageFill) return;
  // Left running, an earlier tween would overwrite the amount set here on its next step.
  hush::Tweens::KillTarget(_transparentImageFill);
  _transparentImageFill->SetFillAmount(progression);
}

void ProgressBarUI::SetProgression(float progression) {
  if (!_transparentImageFill) return;
  if (progression == 0.0f) {
    SetProgressionRaw(0.0f);
    return;
  }
  hush::Tweens::CompleteTarget(_transparentImageFill);
  hush::UiTweens::FillAmount(_transparentImageFill, progression, kFillSeconds)
      .SetEase(hush::Ease::Linear)
      .SetUpdate(true);
}
