#pragma once

namespace hush {
class RectTransform;
}
class GamePlayMenu;
class TouchPad;

/// Pieces of the level scenes (gameplay and tutorial) that other sources build, so that each
/// owner edits only their own file. Both go on the level's screen-space canvas, the one
/// CanvasScreenSpace hides while a popup panel is open.
namespace GameplayParts {

/// The in-level HUD (GameplayHud.cpp); returns its GamePlayMenu, or null while there is none.
GamePlayMenu* BuildHud(hush::RectTransform* screen);
/// The analog stick over the touch area (GameplayStick.cpp); returns it, or null while there is
/// none.
TouchPad* BuildStick(hush::RectTransform* screen);

}  // namespace GameplayParts
