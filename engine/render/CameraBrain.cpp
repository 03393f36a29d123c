/*
 * Chooses one virtual camera per frame and writes its position and size to this object and its
 * Camera. Awake registers the frame system that runs UpdateBrain; OnDestroy or the destructor
 * removes it, and a zero systemId_ means there is nothing to remove. Each change of live camera
 * stores the current pose as the blend's start, so interrupting a blend causes no jump.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"

namespace hush {
namespace {
// Brains run late in PostLateUpdate, after systems that move objects at that stage.
constexpr int kBrainSystemOrder = 1000;

// The slope is zero at both ends, so a blend starts and stops gently: 0.25 gives about 0.16, and
// 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

CameraBrain::~CameraBrain() {
  if (systemId_ && Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
}

void CameraBrain::Awake() {
  Ref<CameraBrain> self(this);
  systemId_ = Engine::Get().AddSystem(
      FrameStage::PostLateUpdate,
      [self] {
        if (CameraBrain* b = self.Get(); b && b->isActiveAndEnabled()) b->UpdateBrain();
      },
      kBrainSystemOrder);
}

void CameraBrain::OnDestroy() {
  if (systemId_) Engine::Get().RemoveSystem(systemId_);
  systemId_ = 0;
}

VirtualCamera* CameraBrain::liveCamera() const { return live_.Get(); }

void CameraBrain::UpdateBrain() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : RenderSystem::Get().virtualCameras()) {
    if (!v->isActiveAndEnabled()) continue;
    v->UpdateState(dt);
    // On equal priority the higher activation stamp wins.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() > best->activationStamp())) {
      best = v;
    }
  }
  Camera* cam = gameObject()->GetComponent<Camera>();
  glm::vec2 current = transform().position2D();
  float currentSize = cam ? cam->orthographicSize : blendFromSize_;
  if (!best) {
    // hasPose_ stays set, so a virtual camera that appears later blends in instead of cutting.
    live_.Reset();
    return;
  }
  if (live_.Get() != best) {
    // Blend from wherever the camera is now (possibly mid-blend) to the new live camera.
    bool first = !hasPose_;
    live_ = best;
    blendFromPosition_ = current;
    blendFromSize_ = currentSize;
    blendElapsed_ = 0.0f;
    // The first pose cuts, since there is no earlier view to blend from.
    blendDuration_ = first ? 0.0f : blendSeconds;
  } else if (isBlending()) {
    blendElapsed_ += dt;
  }
  // The target is read every frame, so a blend ends on the target even if it moves.
  glm::vec2 pos = best->statePosition();
  float size = best->orthographicSize;
  if (isBlending() && blendDuration_ > 0.0f) {
    float t = EaseInOut(std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f));
    pos = blendFromPosition_ + (pos - blendFromPosition_) * t;
    size = blendFromSize_ + (size - blendFromSize_) * t;
  }
  hasPose_ = true;
  transform().SetPosition(glm::vec3(pos, transform().position().z));
  if (cam) cam->orthographicSize = size;
}

}  // namespace hush
