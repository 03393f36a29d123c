#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "game/core/Texts.h"
#include "game/scenes/UiKit.h"

namespace hush {
class RectTransform;
class Text;
class UiImage;
}  // namespace hush
class ButtonUI;

/// The pieces every economy popup is drawn with, so the wheel, the daily reward, the shop and
/// the currency panel keep one look.
namespace EconomyPanels {

/// A disc of the shared round sprite, not a tap target.
hush::UiImage* Disc(const std::string& name, hush::RectTransform* parent, hush::Color color, float diameter,
                    glm::vec2 position = {0, 0});
/// A caption on a button or a badge: bold cream with the ink outline every caption has.
hush::Text* Caption(hush::RectTransform* parent, const std::string& text, float size, glm::vec2 box, glm::vec2 position,
                    Texts::Args args = {});
/// A wide action button with an icon on its left, a caption and, when given, a small icon after
/// the caption (the diamond of a bonus).
ButtonUI* ActionButton(const std::string& name, hush::RectTransform* parent, const UiKit::Place& place, hush::Color color,
                       const std::string& icon, const std::string& caption, float fontSize = 50,
                       const std::string& trailingIcon = "", Texts::Args args = {});
/// Gives a tile of a size an ink border and a face of a colour inside it (a day card, an offer).
void FramedFace(hush::RectTransform* tile, glm::vec2 size, hush::Color face);

}  // namespace EconomyPanels
