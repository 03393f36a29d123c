#pragma once

namespace hush {
class RectTransform;
}
class UIManager;

/// The popup panels of the UI canvas, laid out as an editor would, and handed to the manager.
namespace PanelBuilders {

/// The settings, pause, rate, lose and connection panels and the mission task panels, under
/// the canvas's root rectangle (the connection panel on top of everything built so far).
void BuildPanels(UIManager* ui, hush::RectTransform* canvas);
/// The mission task panels under parent, each registered by its missionId (see the table in
/// TaskPanelBuilders.cpp).
void BuildTaskPanels(hush::RectTransform* parent);

}  // namespace PanelBuilders
