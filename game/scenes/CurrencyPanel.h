#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelBuyCurrencyUI;

namespace EconomyPanels {

/// The currency panel with its two ad offers.
PanelBuyCurrencyUI* BuildCurrency(hush::RectTransform* canvas, const EconomyCatalogue& economy);

}  // namespace EconomyPanels
