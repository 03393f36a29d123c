#pragma once

namespace hush {
class RectTransform;
}
class UILevel;
class UILose;
class UITransitionScreen;
class UIManager;
class UIWin;

/// The level screens as an editor would lay them out: the win and lose screens and the
/// transition screen on the UI canvas, and the in-level screen with its pause button on a level's
/// screen layer.
namespace LevelScreens {

/// The win and lose screens (set up, closed) and the transition screen (handed to the manager,
/// which sets it up) under the canvas's root rectangle.
void BuildScreens(UIManager* ui, hush::RectTransform* canvas);
UIWin* BuildWin(hush::RectTransform* canvas);
UILose* BuildLose(hush::RectTransform* canvas);
UITransitionScreen* BuildTransition(hush::RectTransform* canvas);

}  // namespace LevelScreens
