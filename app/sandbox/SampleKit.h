#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace hush {

class GameObject;
class Text;
class Transform;
class UiImage;

/// What the sandbox samples build with, so each sample file is about its own subject and
/// none needs art files. Colours are the game's palette (assets/art/palette).
namespace SampleKit {

inline constexpr Color kInk = Color::FromHex(0x2b2235);
inline constexpr Color kCream = Color::FromHex(0xfff4e0);
inline constexpr Color kPink = Color::FromHex(0xf58cbc);
inline constexpr Color kTeal = Color::FromHex(0x2fb5a8);
inline constexpr Color kGold = Color::FromHex(0xffe14d);
inline constexpr Color kGreen = Color::FromHex(0x3fae6b);
inline constexpr Color kPurple = Color::FromHex(0x8a5ad8);
inline constexpr Color kRed = Color::FromHex(0xe84b4b);

/// A soft-edged disk of colour rgb (0xRRGGBB) with an ink outline, `units` across.
Sprite DiskSprite(uint32_t rgb, float units);
/// A square of one colour (0xRRGGBBAA), `units` across.
Sprite SquareSprite(uint32_t rgba, float units);
/// A world object at a point showing a sprite, optionally under a parent.
GameObject* SpriteObject(const std::string& name, glm::vec2 at, Sprite sprite, int sortingOrder = 0,
                         Transform* parent = nullptr);
/// A checkered floor of whole-unit tiles centred on a point, drawn under everything.
GameObject* Floor(const std::string& name, glm::vec2 centre, int tilesX, int tilesY);
/// A UI rectangle of one colour.
UiImage* Box(const std::string& name, RectTransform* parent, const RectSpec& spec, Color color);
/// A centred UI text that lets the pointer through.
Text* Label(const std::string& name, RectTransform* parent, const RectSpec& spec,
            std::string_view text, float size, Color color);
/// Points the main virtual camera at a sample's own area, unless an earlier sample already
/// gave it something to follow (all samples at once show the first one's area).
void Focus(Transform* target, float orthographicSize);

}  // namespace SampleKit
}  // namespace hush
