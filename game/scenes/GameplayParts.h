#pragma once
#include "engine/ui/WaypointIndicator.h"

namespace hush {
class GameObject;
class RectTransform;
class Transform;
}  // namespace hush
class CanvasBoss;
class GameController;
class GamePlayMenu;
class TouchPad;
class UILevel;

/// Pieces of the level scenes (gameplay and tutorial) that other sources build, so that each
/// owner edits only their own file. Both go on the level's screen-space canvas, the one
/// CanvasScreenSpace hides while a popup panel is open.
namespace GameplayParts {

/// The HUD's top band, which the in-level screen shares: clear of the rounded corners and of a
/// notch on either long side, in canvas units.
constexpr float kEdgeInset = 150.0f;
constexpr float kTopInset = 28.0f;

/// The in-level HUD (GameplayHud.cpp); returns its GamePlayMenu, or null while there is none.
GamePlayMenu* BuildHud(hush::RectTransform* screen);
/// The parts of the screen the goal arrows keep clear of (GameplayHud.cpp): the HUD's top band
/// and the thumbs' corners, in canvas units.
hush::WaypointSafeArea ArrowSafeArea();
/// The doctor's speech bubble above its head (GameplayHud.cpp): a small world canvas under
/// parent, hidden until CanvasBoss.Find opens it.
CanvasBoss* BuildBossBubble(hush::Transform* parent);
/// A goal's arrow on the level's screen layer pointing at target (GoalTemplates.cpp), shown from
/// the start when active; null while the scene has no screen layer (a goal built outside a level
/// scene works the same without it).
hush::WaypointIndicator* GoalArrow(hush::GameObject* target, bool hideOnScreen, bool active);
/// The pointer at the screen's edge to a hunting monster out of sight (GameplayHud.cpp), hidden
/// until the monster shows it; null while the scene has no screen layer.
hush::WaypointIndicator* DangerArrow(hush::GameObject* monster);
/// The analog stick over the touch area (GameplayStick.cpp); returns it, or null while there is
/// none.
TouchPad* BuildStick(hush::RectTransform* screen);
/// What every level scene holds (GameplayScene.cpp): the camera rig with its switcher, the screen
/// layer with the stick, the HUD and the in-level screen, the game controller with the level
/// parameters and templates, and the effects pool. Returns the controller.
GameController* BuildLevelScene();
/// The in-level screen with the pause button, opened at once, and the freeze that holds the level
/// still while its pause or settings panel is open (LevelScreens.cpp).
UILevel* BuildLevelScreen(hush::RectTransform* screen);

}  // namespace GameplayParts
