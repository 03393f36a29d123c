#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelRewardUI;

namespace EconomyPanels {

/// The daily reward panel with one card per day of the catalogue (assets/data/economy.json).
PanelRewardUI* BuildDailyReward(hush::RectTransform* canvas, const EconomyCatalogue& economy);

}  // namespace EconomyPanels
