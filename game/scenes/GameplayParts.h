#pragma once

namespace hush {
class RectTransform;
class Transform;
}  // namespace hush
class CanvasBoss;
class GamePlayMenu;
class TouchPad;

/// Pieces of the level scenes (gameplay and tutorial) that other sources build, so that each
/// owner edits only their own file. Both go on the level's screen-space canvas, the one
/// CanvasScreenSpace hides while a popup panel is open.
namespace GameplayParts {

/// The in-level HUD (GameplayHud.cpp); returns its GamePlayMenu, or null while there is none.
GamePlayMenu* BuildHud(hush::RectTransform* screen);
/// The doctor's speech bubble above its head (GameplayHud.cpp): a small world canvas under
/// parent, hidden until CanvasBoss.Find opens it.
CanvasBoss* BuildBossBubble(hush::Transform* parent);
/// The analog stick over the touch area (GameplayStick.cpp); returns it, or null while there is
/// none.
TouchPad* BuildStick(hush::RectTransform* screen);

}  // namespace GameplayParts
