#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace hush {

/// How an image covers its rectangle.
enum class ImageType {
  /// The whole sprite (or colour) stretched over the rectangle.
  Simple,
  /// Only the fillAmount part, per fillMethod (bars, timers).
  Filled,
  /// Nine pieces: the corners keep their size, the edges and the middle stretch (panels and
  /// buttons of any size from one piece of art with rounded corners).
  Sliced,
};

/// Which part a filled image shows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
/// Radial360 0 bottom, 1 right, 2 top, 3 left.
namespace FillOrigin {
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Bottom = 0;
constexpr int Top = 1;
constexpr int RadialBottom = 0;
constexpr int RadialRight = 1;
constexpr int RadialTop = 2;
constexpr int RadialLeft = 3;
}  // namespace FillOrigin

/// A UI image: a sprite, or a solid colour when no sprite is set, tinted by color. A filled
/// image shows fillAmount (0..1) of itself: a left-to-right (or right-to-left) strip, a
/// bottom-to-top (or top-to-bottom) strip, or a pie slice swept around the centre from
/// fillOrigin. It catches the pointer over its whole rectangle while raycastTarget is set.
class UiImage : public Graphic {
 public:
  /// The art; invalid (no texture) draws a solid rectangle of color.
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// See FillOrigin.
  int fillOrigin = 0;
  /// Radial fills sweep clockwise when set.
  bool fillClockwise = true;
  /// Keeps the sprite's proportions inside the rectangle (centred).
  bool preserveAspect = false;
  /// Sliced: widths of the fixed borders in sprite pixels (left, bottom, right, top).
  glm::vec4 sliceBorder{0.0f};
  /// Sliced: canvas units per sprite pixel of the borders.
  float sliceScale = 1.0f;

  /// Fraction shown by a filled image, 0..1.
  float fillAmount() const { return fillAmount_; }
  /// Sets the fraction shown; values outside 0..1 are clamped.
  void SetFillAmount(float amount);
  /// Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  /// The outline of what is drawn, in local space (a quad, or for radial fills the centre
  /// followed by the arc's points; empty when nothing shows).
  std::vector<glm::vec2> FilledOutline() const;

  void Draw(const UiDrawContext& context) override;

 private:
  UiRect DrawnRect() const;
  void DrawSliced(const UiDrawContext& context, Color color);
  float fillAmount_ = 1.0f;
};

}  // namespace hush
