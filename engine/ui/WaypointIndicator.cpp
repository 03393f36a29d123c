#include "engine/ui/WaypointIndicator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hush {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
// Runs after PostLateUpdate (where camera rigs settle) and before drawing.
constexpr int kWaypointSystemOrder = 100;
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

void WaypointIndicator::Refresh() {
  Camera* cam = camera_.Get() ? camera_.Get() : Camera::main();
  GameObject* t = target_.Get();
  RectTransform* a = arrow();
  if (!cam || !t || !a) {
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
  glm::vec2 center = screenSize * 0.5f;
  glm::vec2 d = p - center;
  if (glm::length(d) < 1e-3f) d = glm::vec2(0.0f, -1.0f);
  glm::vec2 inner = glm::max(center - glm::vec2(edgeMarginPixels), glm::vec2(1.0f));
  // Shrink the direction until it touches the inner frame; a target inside the frame is shown
  // where it is.
  float k = std::min(d.x != 0.0f ? inner.x / std::abs(d.x) : INFINITY, d.y != 0.0f ? inner.y / std::abs(d.y) : INFINITY);
  glm::vec2 place = center + d * std::min(k, 1.0f);
  RectTransform* parent = a->parentRectTransform();
  // A camera canvas follows its camera, which may have moved since the canvas was placed.
  if (Canvas* canvas = parent ? parent->canvas() : nullptr) canvas->UpdateLayout();
  glm::vec2 local;
  if (parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, place, nullptr, &local)) {
    a->transform().localPosition.x = local.x;
    a->transform().localPosition.y = local.y;
  }
  // Screen y grows down, canvas y up.
  float angle = std::atan2(-d.y, d.x) * kDegreesPerRadian + angleOffsetDegrees;
  a->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
}

}  // namespace hush
