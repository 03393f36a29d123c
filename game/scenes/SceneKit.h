#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hush {
class UiImage;
class Camera;
}  // namespace hush

/// Small builders the scene assembly uses where an editor would place UI and cameras.
namespace SceneKit {

/// The game's palette (assets/art/palette), the colours the UI uses.
namespace Palette {
constexpr hush::Color Ink = hush::Color::FromHex(0x2b2235);
constexpr hush::Color InkSoft = hush::Color::FromHex(0x4a4458);
constexpr hush::Color Cream = hush::Color::FromHex(0xfff4e0);
constexpr hush::Color Paper = hush::Color::FromHex(0xf3ead8);
constexpr hush::Color Gold = hush::Color::FromHex(0xf5b82e);
constexpr hush::Color Yellow = hush::Color::FromHex(0xffd447);
// Dark enough that cream captions on it read at 4.9:1.
constexpr hush::Color Green = hush::Color::FromHex(0x277a4c);
constexpr hush::Color Red = hush::Color::FromHex(0xe84b4b);
constexpr hush::Color Purple = hush::Color::FromHex(0x8a5ad8);
constexpr hush::Color Lilac = hush::Color::FromHex(0xc7a6f0);
constexpr hush::Color Teal = hush::Color::FromHex(0x2fb5a8);
}  // namespace Palette

/// A rectangle stretched over its whole parent.
hush::RectTransform* Fill(const std::string& name, hush::RectTransform* parent);
/// A solid or sprite image of a size at an anchored position (anchor at the parent's centre
/// unless given).
hush::UiImage* Image(const std::string& name, hush::RectTransform* parent, hush::Color color, glm::vec2 size,
                     glm::vec2 position = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f});
/// A text label showing the catalogue text of a key (see Texts; a text that is no key shows as written).
hush::Text* Label(const std::string& name, hush::RectTransform* parent, const std::string& text, float fontSize,
                  hush::Color color, glm::vec2 size, glm::vec2 position = {0, 0},
                  hush::TextAnchor alignment = hush::TextAnchor::MiddleCenter, bool bold = false);
/// Keeps a caption on one line, shrunk when its language's words are longer than its box (the
/// text fit check holds every shrunk caption to the smallest readable size); returns it.
hush::Text* OneLine(hush::Text* text);
/// A horizontal bar: a dark track with a filled image on top; returns the fill.
hush::UiImage* ProgressBar(const std::string& name, hush::RectTransform* parent, glm::vec2 size, glm::vec2 position,
                           hush::Color fill);
/// The scene's world camera, with the scene's audio listener on it.
hush::Camera* WorldCamera(hush::Color background);
/// The world camera and a full-screen background on a canvas of its own; returns the background.
hush::RectTransform* Background(hush::Color background);
/// A background with a title and a subtitle, for scenes whose content is still to come.
void Backdrop(const std::string& title, const std::string& subtitle, hush::Color background);

}  // namespace SceneKit
