#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelBuyCurrencyUI;
class PanelLuckyWheelUI;
class PanelNewRewardUI;
class PanelRewardUI;
class PanelSkinUI;
class UIManager;

/// The economy's popups as an editor would lay them out: the daily reward, the lucky wheel,
/// the skin shop with its new-skin popup, and the currency panel; and the coin and crystal
/// flights over everything. The numbers come from assets/data/economy.json.
namespace EconomyPanels {

/// Builds the panels under the canvas's root rectangle, hands them to the manager and to the
/// main menu's wheel and skin buttons (when the menu is built). A broken economy.json logs one
/// line and leaves the wheel without slices and the daily reward without days.
void BuildPanels(UIManager* ui, hush::RectTransform* canvas);
/// The daily reward panel with one card per day of the catalogue.
PanelRewardUI* BuildDailyReward(hush::RectTransform* canvas, const EconomyCatalogue& economy);
/// The lucky wheel with one slice per prize of the catalogue.
PanelLuckyWheelUI* BuildLuckyWheel(hush::RectTransform* canvas, const EconomyCatalogue& economy);
/// The skin shop: three pages of nine items, the preview, the lotteries and the ad offer.
PanelSkinUI* BuildSkinShop(hush::RectTransform* canvas, const EconomyCatalogue& economy);
/// The popup that shows a won skin.
PanelNewRewardUI* BuildNewReward(hush::RectTransform* canvas, const EconomyCatalogue& economy);
/// The currency panel with its two ad offers.
PanelBuyCurrencyUI* BuildCurrency(hush::RectTransform* canvas, const EconomyCatalogue& economy);
/// The two reward flights with their counters, above every panel.
void BuildFlights(UIManager* ui, hush::RectTransform* canvas);

}  // namespace EconomyPanels
