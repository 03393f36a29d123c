#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace hush {

class Canvas;
class DrawList;
class RectTransform;

/// What a graphic needs to draw itself: the list, the map from its local space (canvas units)
/// to screen pixels, and the opacity of the canvas groups above it.
struct UiDrawContext {
  DrawList& list;
  glm::mat4 localToScreen;
  float groupAlpha = 1.0f;
  /// Screen pixels per canvas unit at the canvas root, before the scales of the elements
  /// (text is rasterised at this density, so a scale tween does not re-rasterise it).
  float canvasPixelsPerUnit = 1.0f;

  /// A local point in screen pixels.
  glm::vec2 ToScreen(glm::vec2 local) const;
  /// Screen pixels per local unit (along the local x axis).
  float PixelsPerUnit() const;
};

/// Base of everything visible on a canvas (images, texts). It draws inside its object's
/// RectTransform and, as a raycast target, catches the pointer over that rectangle.
class Graphic : public Component {
 public:
  /// Colour (and alpha) the graphic is drawn with.
  Color color{};
  /// Whether the graphic catches the pointer.
  bool raycastTarget = true;

  /// The object's RectTransform (null when the object has none).
  RectTransform* rectTransform() const;
  /// The root canvas above, or null.
  Canvas* canvas() const;
  /// Alpha of color.
  float alpha() const { return color.a; }
  /// Sets the alpha of color, keeping its hue.
  void SetAlpha(float a) { color.a = a; }
  /// Tint applied by a control on top of color (a pressed button darkens its image).
  Color controlTint() const { return controlTint_; }
  /// Sets the control tint (Button does this; game code sets color).
  void SetControlTint(Color tint) { controlTint_ = tint; }
  /// The colour actually drawn: color times the control tint times the group alpha.
  Color DrawColor(float groupAlpha) const;

  /// Whether a point in the graphic's local space catches the pointer.
  virtual bool HitsLocalPoint(glm::vec2 local) const;
  /// Adds the graphic's items to the frame.
  virtual void Draw(const UiDrawContext& context) = 0;

 private:
  Color controlTint_{};
};

}  // namespace hush
