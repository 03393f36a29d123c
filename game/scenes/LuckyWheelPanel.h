#pragma once

namespace hush {
class RectTransform;
}
class EconomyCatalogue;
class PanelLuckyWheelUI;

namespace EconomyPanels {

/// The lucky wheel with one slice per prize of the catalogue (assets/data/economy.json).
PanelLuckyWheelUI* BuildLuckyWheel(hush::RectTransform* canvas, const EconomyCatalogue& economy);

}  // namespace EconomyPanels
