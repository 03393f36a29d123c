#pragma once

namespace hush {
class RectTransform;
}
class UIManager;

namespace EconomyPanels {

/// Builds the economy's popups (the daily reward, the lucky wheel, the skin shop with its
/// new-skin popup, the currency panel) under the canvas's root rectangle from
/// assets/data/economy.json, and hands them to the manager and to the main menu's wheel and skin
/// buttons (when the menu is built). A broken economy.json logs one line and leaves the wheel
/// without slices and the daily reward without days.
void BuildPanels(UIManager* ui, hush::RectTransform* canvas);

}  // namespace EconomyPanels
