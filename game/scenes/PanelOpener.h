#pragma once
#include <functional>
#include <string>

/// Opens one popup panel over the main menu once the menu scene is up: how screenshots and
/// scripted runs reach a panel that play reaches only deep inside a level.
namespace PanelOpener {

/// name is a panel object's name ("PanelSetting", "PanelTaskPlug") or "task:N" for the
/// mission task panel registered under N. An unknown name gets one error line listing the
/// panels there are, and onUnknown (when given) is called with it.
void OpenWhenMenuShows(const std::string& name, std::function<void(const std::string&)> onUnknown = {});

}  // namespace PanelOpener
