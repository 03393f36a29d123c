#pragma once
#include <functional>
#include <string>

/// What --play N does: once the main menu shows, mode N of the mode catalogue is selected as a
/// tap on its menu card would select it (UIMain.OnSelectMode): an open mode starts (the very
/// first start on a device plays the tutorial), a coming-soon mode does not, and a locked one is
/// bought first when the player has the crystals, exactly as the menu allows.
namespace ModePlayer {

/// Arranges the tap for the first time the menu is open; a number with no mode gets one error
/// line naming the modes there are, and onUnknown (when given) is called with it.
void PlayWhenMenuShows(int modeIndex, std::function<void(const std::string&)> onUnknown = {});

}  // namespace ModePlayer
