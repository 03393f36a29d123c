#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelSkinUI;

namespace EconomyPanels {

/// The skin shop: three pages of nine items, the preview, the lotteries and the ad offer.
PanelSkinUI* BuildSkinShop(hush::RectTransform* canvas, const EconomyCatalogue& economy);

}  // namespace EconomyPanels
