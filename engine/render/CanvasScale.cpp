/*
 * Scales about the centres of canvas and screen, so both directions stay inverse to each other
 * while the factor is positive.
 */
#include "engine/render/CanvasScale.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace hush {
namespace {
glm::vec2 CurrentScreen() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
}  // namespace

float CanvasScale::Factor(glm::vec2 screen) {
  // A 1280 x 1024 screen gives min(0.667, 0.948) = 0.667, so canvas point (0, 0) lands at pixel
  // (0, 152).
  return std::min(screen.x / kCanvasReferenceSize.x, screen.y / kCanvasReferenceSize.y);
}
float CanvasScale::Factor() { return Factor(CurrentScreen()); }

glm::vec2 CanvasScale::CanvasToScreen(glm::vec2 canvas, glm::vec2 screen) {
  return screen * 0.5f + (canvas - kCanvasReferenceSize * 0.5f) * Factor(screen);
}
glm::vec2 CanvasScale::CanvasToScreen(glm::vec2 canvas) { return CanvasToScreen(canvas, CurrentScreen()); }

glm::vec2 CanvasScale::ScreenToCanvas(glm::vec2 s, glm::vec2 screen) {
  float f = Factor(screen);
  // With no screen area there is nothing to divide by, so the canvas centre is returned.
  if (f <= 0.0f) return kCanvasReferenceSize * 0.5f;
  return kCanvasReferenceSize * 0.5f + (s - screen * 0.5f) / f;
}
glm::vec2 CanvasScale::ScreenToCanvas(glm::vec2 s) { return ScreenToCanvas(s, CurrentScreen()); }

}  // namespace hush
