#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/RenderSystem.h"

namespace hush {
namespace {
uint64_t nextActivationStamp = 1;
}

VirtualCamera::VirtualCamera() { RenderSystem::Get().Register(this); }

VirtualCamera::~VirtualCamera() {
  if (Engine::Exists()) {
    if (auto* rs = Engine::Get().FindService<RenderSystem>()) rs->Unregister(this);
  }
}

void VirtualCamera::OnEnable() {
  activationStamp_ = nextActivationStamp++;
  // A camera switched on starts on its target: its old position (from before it was switched
  // off, or before its target changed) means nothing now. The brain blends the view there.
  SnapToTarget();
}

void VirtualCamera::SetFollow(Transform* target) {
  followObject_ = target ? target->gameObject() : nullptr;
  if (!snapped_) SnapToTarget();
}

Transform* VirtualCamera::follow() const {
  GameObject* go = followObject_.Get();
  return go ? &go->transform() : nullptr;
}

glm::vec2 VirtualCamera::Confined(glm::vec2 centre) const {
  if (!bounds) return centre;
  // The view the brain will show from here: the same aspect as the screen's.
  float halfH = orthographicSize;
  float halfW = halfH * (Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f);
  auto confine = [](float at, float lo, float extent, float half) {
    return extent <= 2.0f * half ? lo + 0.5f * extent : std::clamp(at, lo + half, lo + extent - half);
  };
  return {confine(centre.x, bounds->x, bounds->w, halfW), confine(centre.y, bounds->y, bounds->h, halfH)};
}

void VirtualCamera::SnapToTarget() {
  if (Transform* t = follow()) {
    statePosition_ = Confined(t->position2D() + followOffset);
    snapped_ = true;
  } else {
    statePosition_ = transform().position2D();
  }
}

void VirtualCamera::UpdateState(float dt) {
  Transform* t = follow();
  if (!t) {
    if (!snapped_) statePosition_ = transform().position2D();
    return;
  }
  glm::vec2 goal = Confined(t->position2D() + followOffset);
  if (!snapped_ || followDampingSeconds <= 0.0f) {
    statePosition_ = goal;
    snapped_ = true;
  } else {
    // Exponential smoothing: frame-rate independent, never overshoots.
    float k = 1.0f - std::exp(-dt / followDampingSeconds);
    statePosition_ += (goal - statePosition_) * k;
  }
  transform().SetPosition(glm::vec3(statePosition_, transform().position().z));
}

}  // namespace hush
