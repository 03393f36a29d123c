/*
 * Maps between screen points and UI rectangles in stages that build on one another: screen to
 * world on the rectangle's plane, world to the rectangle's local space, then a containment test on
 * the local point. The first stage finds the canvas, and a failure there travels up as false with
 * the output left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hush {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec3* world) {
  if (!rect) return false;
  Canvas* canvas = rect->canvas();
  if (!canvas) return false;
  glm::vec3 w;
  // A world canvas without a given camera takes the other branch and leaves the mapping to the
  // canvas.
  if (canvas->renderMode == RenderMode::WorldSpace && camera) {
    w = camera->ScreenToWorldPoint(screen);
  } else if (!canvas->ScreenToWorld(screen, &w)) {
    return false;
  }
  // Onto the rectangle's plane (canvases are flat at their own z).
  w.z = rect->transform().position().z;
  if (world) *world = w;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec2* local) {
  glm::vec3 w;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, &w)) return false;
  if (local) *local = glm::vec2(rect->transform().InverseTransformPoint(w));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screen,
                                                        const Camera* camera) {
  glm::vec2 local;
  // The order matters: local is unset when the conversion fails.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, &local) && rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, glm::vec3 world) {
  Canvas* canvas = rect ? rect->canvas() : nullptr;
  // With no rectangle or canvas, world x and y come back unconverted.
  return canvas ? canvas->WorldToScreen(world) : glm::vec2(world);
}

}  // namespace hush
