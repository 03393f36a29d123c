#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelNewRewardUI;

namespace EconomyPanels {

/// The popup that shows a won skin (or currency), with its ad bonus.
PanelNewRewardUI* BuildNewReward(hush::RectTransform* canvas, const EconomyCatalogue& economy);

}  // namespace EconomyPanels
