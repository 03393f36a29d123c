/*
 * Draws the shared parts of the economy popups: discs, outlined captions, action buttons and
 * framed tiles. An action button is put together from an icon, a caption and an optional second
 * icon, all placed from the button's size.
 */
#include "game/scenes/EconomyPanelKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/EconomyArt.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/ButtonUI.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {

UiImage* Disc(const std::string& name, RectTransform* parent, Color color, float diameter, glm::vec2 position) {
  UiImage* disc = Image(name, parent, color, {diameter, diameter}, position);
  disc->sprite = EconomyArt::Disc();
  disc->raycastTarget = false;
  return disc;
}

Text* Caption(RectTransform* parent, const std::string& text, float size, glm::vec2 box, glm::vec2 position, Texts::Args args) {
  Text* label = OneLine(Label("Caption", parent, "", size, Palette::Cream, box, position, TextAnchor::MiddleCenter, true));
  Texts::Set(label, text, std::move(args));
  label->outlineWidth = 3.0f;
  return label;
}

ButtonUI* ActionButton(const std::string& name, RectTransform* parent, const UiKit::Place& place, Color color,
                       const std::string& icon, const std::string& caption, float fontSize, const std::string& trailingIcon,
                       Texts::Args args) {
  ButtonUI* button = UiKit::Button(name, parent, place, color);
  // For a 460 x 140 button the icon is 94 wide and the caption 306, from -96 to 210. A trailing
  // icon takes 84 off the caption's right end only, because the centre moves left by half of that.
  float iconSize = place.size.y - 46;
  UiKit::Icon("Icon", button->Rect(), icon, {.size = {iconSize, iconSize}, .position = {-place.size.x / 2 + iconSize / 2 + 26, 0}});
  float trailing = trailingIcon.empty() ? 0.0f : 84.0f;
  float width = place.size.x - iconSize - 60 - trailing;
  Caption(button->Rect(), caption, fontSize, {width, place.size.y - 20}, {iconSize / 2 + 10 - trailing / 2, 0}, std::move(args));
  if (!trailingIcon.empty()) {
    UiKit::Icon("Trailing", button->Rect(), trailingIcon, {.size = {70, 70}, .position = {place.size.x / 2 - 60, 0}});
  }
  return button;
}

// The tile's own image is the border and the face is a child 6 units smaller on each side, so size
// must match the tile's. Call it before adding contents, or the face covers them.
void FramedFace(RectTransform* tile, glm::vec2 size, Color face) {
  UiImage* border = tile->gameObject()->AddComponent<UiImage>();
  border->color = Palette::Ink;
  border->raycastTarget = false;
  Image("Face", tile, face, size - glm::vec2(12, 12))->raycastTarget = false;
}

}  // namespace EconomyPanels
