/*
 * Draws a text label as one cached texture placed in its rectangle. The requested style, text and
 * fit sizes form a key; the texture is measured and rendered again only when that key changes.
 * Colour and fading are left out of the key, because they are applied as a tint on the quads each
 * time. Sizes are worked out in screen pixels and turned back into canvas units for placement.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace hush {

Text::Text() { color = Color::FromHex(0x323232); }

void Text::Draw(const UiDrawContext& context) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Color c = DrawColor(context.groupAlpha);
  if (c.a <= 0.0f) return;
  UiRect r = rt->rect();
  float ppu = context.canvasPixelsPerUnit;
  // Relies on alignment values running row by row from the top left: 5 gives column 2 and row 1,
  // so right and middle.
  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  TextStyle style;
  style.font = font;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
  style.bold = bold;
  style.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.size.x * ppu))) : 0;
  style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
  // Real fit sizes are at least 1, so -1 marks an unused limit and switching an option changes the
  // key.
  int fitWidth = shrinkToFit || shrinkLinesToFit ? std::max(1, static_cast<int>(std::floor(r.size.x * ppu))) : -1;
  int fitHeight = shrinkLinesToFit ? std::max(1, static_cast<int>(std::floor(r.size.y * ppu))) : -1;
  if (!drawnOnce_ || !(style == drawnStyle_) || text_ != drawnText_ || fitWidth != drawnFitWidth_ ||
      fitHeight != drawnFitHeight_) {
    TextCache& cache = TextCache::Get();
    TextStyle drawn = style;
    if (shrinkLinesToFit && wrap && !shrinkToFit) {
      // A first guess from the area the lines take, then single steps (each re-wraps the text;
      // this runs only when the text, its style or the rectangle changed).
      int height = cache.Measure(drawn, text_).y;
      if (height > fitHeight) {
        // Wrapped height grows roughly with the square of the font size, hence the root: size 40
        // at height 400 with 100 allowed starts at 20. The loop only steps down.
        drawn.pixelSize = std::max(1, static_cast<int>(drawn.pixelSize * std::sqrt(static_cast<float>(fitHeight) / height)));
        while (drawn.pixelSize > 1 && cache.Measure(drawn, text_).y > fitHeight) --drawn.pixelSize;
      }
    } else if (shrinkToFit) {
      drawn.wrapWidth = 0;
      int width = cache.Measure(drawn, text_).x;
      if (width > fitWidth) {
        // Glyph widths follow the size only roughly (hinting), so step down until it fits.
        drawn.pixelSize = std::max(1, drawn.pixelSize * fitWidth / width);
        while (drawn.pixelSize > 1 && cache.Measure(drawn, text_).x > fitWidth) --drawn.pixelSize;
      } else {
        drawn = style;  // fits as it is: wrapped exactly as without the option
      }
    }
    texture_ = cache.Render(drawn, text_);
    // Stores the requested style, not the shrunk one; otherwise shrunk text would miss the key on
    // every draw.
    drawnStyle_ = style;
    drawnText_ = text_;
    drawnFitWidth_ = fitWidth;
    drawnFitHeight_ = fitHeight;
    drawnOnce_ = true;
  }
  if (!texture_) return;
  float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  glm::vec2 size(tw / ppu, th / ppu);
  float x = column == 0 ? r.min.x : column == 1 ? r.center().x - size.x * 0.5f : r.max().x - size.x;
  // With y up, the top row hangs from max().y.
  float y = row == 0 ? r.max().y - size.y : row == 1 ? r.center().y - size.y * 0.5f : r.min.y;
  auto quad = [&](glm::vec2 offset, Color tint) {
    glm::vec2 corners[4] = {context.ToScreen(offset + glm::vec2(x, y + size.y)),
                            context.ToScreen(offset + glm::vec2(x + size.x, y + size.y)),
                            context.ToScreen(offset + glm::vec2(x + size.x, y)), context.ToScreen(offset + glm::vec2(x, y))};
    context.list.AddQuad(texture_, RectF{0.0f, 0.0f, tw, th}, corners, tint);
  };
  // The outline is eight shifted copies drawn first, so the text covers them; 0.7071 keeps
  // diagonal shifts as long as straight ones.
  if (outlineWidth > 0.0f) {
    Color o = outlineColor;
    o.a *= c.a;  // fades with the text
    static constexpr glm::vec2 kDirections[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f},
                                                 {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
    for (glm::vec2 d : kDirections) quad(d * outlineWidth, o);
  }
  quad(glm::vec2(0.0f), c);
}

}  // namespace hush
