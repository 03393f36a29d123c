/*
 * Holds what drawable elements share: mapping to the screen, finding the rectangle and canvas,
 * mixing the colour and the default hit test.
 */
#include "engine/ui/Graphic.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hush {

glm::vec2 UiDrawContext::ToScreen(glm::vec2 local) const {
  return glm::vec2(localToScreen * glm::vec4(local, 0.0f, 1.0f));
}

// The first column is where the local x axis lands, so its length is the scale whatever the
// rotation about z.
float UiDrawContext::PixelsPerUnit() const { return glm::length(glm::vec2(localToScreen[0])); }

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->canvas() : nullptr;
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * controlTint_;
  c.a *= groupAlpha;
  return c;
}

bool Graphic::HitsLocalPoint(glm::vec2 local) const {
  RectTransform* rt = rectTransform();
  // Without a RectTransform the graphic is never hit.
  return rt && rt->rect().Contains(local);
}

}  // namespace hush
