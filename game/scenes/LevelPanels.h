#pragma once

namespace hush {
class RectTransform;
}
class PanelMoreTimeUI;
class PanelReviverUI;
class PanelWinUI;
class UIManager;

/// The popups that end or extend a level, as an editor would lay them out on the UI canvas: the
/// win panel with its multiplier scale, the revive offer and the extra-time offer.
namespace LevelPanels {

/// Builds the three panels under the canvas's root rectangle and hands them to the manager.
void BuildPanels(UIManager* ui, hush::RectTransform* canvas);
PanelWinUI* BuildWin(hush::RectTransform* canvas);
PanelReviverUI* BuildRevive(hush::RectTransform* canvas);
PanelMoreTimeUI* BuildMoreTime(hush::RectTransform* canvas);

}  // namespace LevelPanels
