#pragma once

namespace hush {
class RectTransform;
}
class UIManager;

namespace EconomyPanels {

/// The two reward flights (coins, diamonds) with their counters, above every panel; hands them
/// to the manager when there is one.
void BuildFlights(UIManager* ui, hush::RectTransform* canvas);

}  // namespace EconomyPanels
