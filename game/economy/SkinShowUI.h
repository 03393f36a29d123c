#pragma once
#include "engine/core/Component.h"

namespace hush {
class AnimatedSkeletonUI;
}
class ProgressBarTextUI;
class SkinIdIcon;

/// The skin shop's large preview: the character dressed in the skin in focus, and the ads
/// watched towards it where ads unlock it.
class SkinShowUI : public hush::Component {
 public:
  hush::AnimatedSkeletonUI* _skeletonGraphic = nullptr;
  ProgressBarTextUI* _progressAds = nullptr;

  /// Dresses the preview; the progress shows when targetAds is 0 or more, filled with the
  /// skin's ads out of targetAds when it is above 0.
  void OnUpdateSkin(SkinIdIcon& skinIdIcon, int targetAds);
};
