#pragma once

namespace hush {
class RectTransform;
}
class ModesData;
class UIMain;

/// The main menu as an editor would lay it out: built once on the UI canvas, it survives every
/// scene load with the root.
namespace MenuBuilder {

/// The menu view under the canvas's root rectangle, one mode card per catalogue mode (modes may
/// be null: no cards).
UIMain* BuildMainMenu(hush::RectTransform* canvas, const ModesData* modes);
/// The menu scene's own backdrop behind the menu view.
void BuildMenuBackdrop();

}  // namespace MenuBuilder
