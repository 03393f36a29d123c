#include "engine/ui/WaypointIndicator.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace hush {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
// Runs after PostLateUpdate (where camera rigs settle) and before drawing.
constexpr int kWaypointSystemOrder = 100;
// An arrow over an on-screen target points down at it (screen y grows down, canvas y up).
constexpr float kPointDownDegrees = -90.0f;

// Moves p out of a bottom corner box (its inner side at sideX, its top at topY; y down) by the
// shorter of the two ways that keep it on the edge it sits on: along the bottom edge or up the
// side edge.
glm::vec2 OutOfCorner(glm::vec2 p, float sideX, bool leftCorner, float topY) {
  bool inside = (leftCorner ? p.x < sideX : p.x > sideX) && p.y > topY;
  if (!inside) return p;
  float sideways = std::abs(sideX - p.x), up = p.y - topY;
  if (sideways <= up) {
    p.x = sideX;
  } else {
    p.y = topY;
  }
  return p;
}
}  // namespace

RectTransform* WaypointIndicator::arrow() const {
  if (RectTransform* a = arrow_.Get()) return a;
  if (Transform* child = transform().GetChild(0)) return child->gameObject()->GetComponent<RectTransform>();
  return gameObject()->GetComponent<RectTransform>();
}

void WaypointIndicator::OnEnable() {
  Ref<WaypointIndicator> self(this);
  systemId_ = Engine::Get().AddSystem(
      FrameStage::EndOfFrame,
      [self] {
        if (WaypointIndicator* w = self.Get(); w && w->isActiveAndEnabled()) w->Refresh();
      },
      kWaypointSystemOrder);
}

void WaypointIndicator::OnDisable() {
  if (systemId_ && Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
  systemId_ = 0;
}

void WaypointIndicator::Show(bool show) {
  showing_ = show;
  RectTransform* a = arrow();
  if (!a) return;
  if (a->gameObject() != gameObject()) {
    if (a->gameObject()->activeSelf() != show) a->gameObject()->SetActive(show);
    return;
  }
  for (Graphic* g : gameObject()->GetComponents<Graphic>()) g->SetEnabled(show);
}

glm::vec2 WaypointIndicator::EdgePoint(glm::vec2 target, glm::vec2 screenSize, const WaypointSafeArea& area,
                                       float margin) {
  glm::vec2 lo{area.left + margin, area.top + margin};
  glm::vec2 hi{screenSize.x - area.right - margin, screenSize.y - area.bottom - margin};
  // A frame squeezed to nothing (a tiny window) collapses to its middle rather than inverting.
  for (int axis = 0; axis < 2; ++axis) {
    if (lo[axis] > hi[axis]) lo[axis] = hi[axis] = 0.5f * (lo[axis] + hi[axis]);
  }
  glm::vec2 center = glm::clamp(0.5f * screenSize, lo, hi);
  glm::vec2 d = target - center;
  if (glm::length(d) < 1e-3f) d = glm::vec2(0.0f, -1.0f);
  // Shrink the direction until it touches the frame; a target inside the frame is shown where
  // it is.
  float k = INFINITY;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] > 0.0f) k = std::min(k, (hi[axis] - center[axis]) / d[axis]);
    if (d[axis] < 0.0f) k = std::min(k, (lo[axis] - center[axis]) / d[axis]);
  }
  glm::vec2 place = center + d * std::min(k, 1.0f);
  // Thumbs rest in the bottom corners: an arrow that would land there slides along its edge to
  // the corner box's side.
  if (area.bottomLeftCorner.x > 0.0f && area.bottomLeftCorner.y > 0.0f) {
    place = OutOfCorner(place, area.bottomLeftCorner.x + margin, true, screenSize.y - area.bottomLeftCorner.y - margin);
  }
  if (area.bottomRightCorner.x > 0.0f && area.bottomRightCorner.y > 0.0f) {
    place = OutOfCorner(place, screenSize.x - area.bottomRightCorner.x - margin, false,
                        screenSize.y - area.bottomRightCorner.y - margin);
  }
  return glm::clamp(place, lo, hi);
}

void WaypointIndicator::Refresh() {
  Camera* cam = camera_.Get() ? camera_.Get() : Camera::main();
  GameObject* t = target_.Get();
  RectTransform* a = arrow();
  // A carried bird or a finished mission is switched off: nothing to point at.
  if (!cam || !t || !a || !t->activeInHierarchy()) {
    onScreen_ = false;
    Show(false);
    return;
  }
  glm::vec2 screenSize(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  glm::vec2 p = cam->WorldToScreenPoint(t->transform().position() + targetOffset);
  onScreen_ = p.x >= 0.0f && p.y >= 0.0f && p.x <= screenSize.x && p.y <= screenSize.y;
  if (onScreen_ && hideOnScreen) {
    Show(false);
    return;
  }
  Show(true);
  RectTransform* parent = a->parentRectTransform();
  Canvas* canvas = parent ? parent->canvas() : nullptr;
  // A camera canvas follows its camera, which may have moved since the canvas was placed.
  if (canvas) canvas->UpdateLayout();
  glm::vec2 place = p;
  float angle = kPointDownDegrees;
  if (!onScreen_) {
    // The safe area and the margin are canvas units: they keep their place on the HUD at every
    // screen size.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    WaypointSafeArea px{safeArea.left * scale,          safeArea.bottom * scale,           safeArea.right * scale,
                        safeArea.top * scale,           safeArea.bottomLeftCorner * scale, safeArea.bottomRightCorner * scale};
    place = EdgePoint(p, screenSize, px, edgeMargin * scale);
    glm::vec2 d = p - place;
    // Screen y grows down, canvas y up.
    angle = std::atan2(-d.y, d.x) * kDegreesPerRadian;
  }
  glm::vec2 local;
  if (parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, place, nullptr, &local)) {
    a->transform().localPosition.x = local.x;
    a->transform().localPosition.y = local.y;
  }
  a->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle + angleOffsetDegrees));
}

}  // namespace hush
