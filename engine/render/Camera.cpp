/*
 * Maps between world units and screen pixels, using the object's position, the half view height
 * and the current screen size. A camera is on the render system's list from construction to
 * destruction, and main() searches that list afresh on each call, so callers see activation
 * changes at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Input.h"
#include "engine/render/RenderSystem.h"

namespace hush {

Camera::Camera() { RenderSystem::Get().Register(this); }

Camera::~Camera() {
  if (Engine::Exists()) {
    if (auto* rs = Engine::Get().FindService<RenderSystem>()) rs->Unregister(this);
  }
}

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  auto* rs = Engine::Get().FindService<RenderSystem>();
  if (!rs) return nullptr;
  Camera* first = nullptr;
  // A tagged camera wins even when an untagged one comes earlier in the list.
  for (Camera* c : rs->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::UnitsPerPixel() const {
  // Size 5 on a 1080-pixel-high screen gives 10 / 1080, about 0.0093 units. The fallback of 1
  // avoids dividing by zero.
  return Screen::height > 0 ? 2.0f * orthographicSize / static_cast<float>(Screen::height) : 1.0f;
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 eye = transform().position();
  float ppu = 1.0f / UnitsPerPixel();
  return {Screen::width * 0.5f + (world.x - eye.x) * ppu, Screen::height * 0.5f - (world.y - eye.y) * ppu};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
  glm::vec3 eye = transform().position();
  float upp = UnitsPerPixel();
  return {eye.x + (screen.x - Screen::width * 0.5f) * upp, eye.y - (screen.y - Screen::height * 0.5f) * upp, 0.0f};
}

RectF Camera::ViewRect() const {
  glm::vec3 eye = transform().position();
  float halfH = orthographicSize;
  float halfW = halfH * (Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f);
  return {eye.x - halfW, eye.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

}  // namespace hush
