/*
 * Rebuilds the preview skeleton in the given skin, looping its animation, then refreshes the ads
 * bar; either part may be null and is skipped without stopping the other.
 */
#include "game/economy/SkinShowUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "game/core/SkinIdIcon.h"
#include "game/core/Texts.h"
#include "game/ui/ProgressBarTextUI.h"

using namespace hush;

void SkinShowUI::OnUpdateSkin(SkinIdIcon& skin, int targetAds) {
  if (_skeletonGraphic) {
    _skeletonGraphic->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    _skeletonGraphic->initialSkinName() = skin.SkinName();
    _skeletonGraphic->Initialize();
    _skeletonGraphic->SetAnimation(kSkinPreviewAnimation, true);
  }
  if (!_progressAds) return;
  _progressAds->gameObject()->SetActive(targetAds >= 0);
  // At 0 the bar is shown but keeps its earlier fill and text, which avoids a division by zero; 2
  // ads of 5 give 0.4, the casts keeping the fraction.
  if (targetAds > 0) {
    _progressAds->SetProgressionRaw(static_cast<float>(skin.adsCount) / static_cast<float>(targetAds));
    _progressAds->ShowText("shop.adsProgress", {{"have", skin.adsCount}, {"need", targetAds}});
  }
}
