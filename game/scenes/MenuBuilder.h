#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "game/core/DataManager.h"

namespace hush {
class RectTransform;
}
class ButtonCurrencyUI;
class ModesData;
class UIMain;

/// The main menu as an editor would lay it out: built once on the UI canvas, it survives every
/// scene load with the root.
namespace MenuBuilder {

/// The menu view under the canvas's root rectangle, one mode card per catalogue mode (modes may
/// be null: no cards).
UIMain* BuildMainMenu(hush::RectTransform* canvas, const ModesData* modes);
/// A currency counter (icon, amount, plus badge) whose face is a button that opens the currency
/// shop; anchored by its right edge at position in parent. Panels that show the balance use it too.
ButtonCurrencyUI* CurrencyButton(const std::string& name, hush::RectTransform* parent, glm::vec2 position,
                                 DataManager::Datatype type, const std::string& icon, hush::Color plus);
/// The menu scene's own backdrop behind the menu view.
void BuildMenuBackdrop();

}  // namespace MenuBuilder
