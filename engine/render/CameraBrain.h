#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {

class Camera;
class VirtualCamera;

/// Default duration of a blend between two virtual cameras, in seconds.
constexpr float kDefaultCameraBlendSeconds = 0.8f;

/// Sits on the object with the Camera and drives it from the virtual cameras: after every
/// LateUpdate it advances every virtual camera, picks the live one and moves the camera there,
/// blending smoothly (ease in and out) from wherever the camera was when the live one changed.
class CameraBrain : public Component {
 public:
  CameraBrain() = default;
  ~CameraBrain() override;

  /// Seconds of a blend; 0 cuts.
  float blendSeconds = kDefaultCameraBlendSeconds;
  /// Blend and follow on real time (unaffected by Time::timeScale).
  bool ignoreTimeScale = true;

  /// The virtual camera being shown (or blended to), or null.
  VirtualCamera* liveCamera() const;
  /// Whether a blend is in progress.
  bool isBlending() const { return blendElapsed_ < blendDuration_; }

  void Awake() override;
  void OnDestroy() override;
  /// Runs the brain once (the frame loop calls it after LateUpdate).
  void UpdateBrain();

 private:
  int systemId_ = 0;
  Ref<VirtualCamera> live_;
  glm::vec2 blendFromPosition_{0.0f};
  float blendFromSize_ = 5.0f;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  bool hasPose_ = false;
};

}  // namespace hush
