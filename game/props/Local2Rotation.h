#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/TweenScaleFunctions.h"

namespace hush {
class Renderer;
}

/// Swings its object between two angles (a hanging lamp, a sign), resting a moment at each end;
/// props start out of phase, and one out of every camera's sight stops swinging.
class Local2Rotation : public hush::Component {
 public:
  /// The two angles, Euler degrees.
  glm::vec3 rotation1{0.0f}, rotation2{0.0f};
  /// Swings per second towards rotation2 (speed1) and back (speed2).
  float speed1 = 1.0f, speed2 = 1.0f;
  TweenScaleFunctions::TypeScale typeScaleRotation1 = TweenScaleFunctions::TypeScale::Linear;
  TweenScaleFunctions::TypeScale typeScaleRotation2 = TweenScaleFunctions::TypeScale::Linear;
  /// Rest at rotation1 (wait1) and at rotation2 (wait2), in swing lengths.
  float wait1 = 0.1f, wait2 = 0.1f;
  glm::quat _targetRotation1{1.0f, 0.0f, 0.0f, 0.0f}, _targetRotation2{1.0f, 0.0f, 0.0f, 0.0f};
  TweenScaleFunctions::Function _tweenScaleFunctions1 = TweenScaleFunctions::Linear;
  TweenScaleFunctions::Function _tweenScaleFunctions2 = TweenScaleFunctions::Linear;
  float _timer = 0.0f;
  /// The last eased value.
  float t = 0.0f;
  /// Swinging from rotation1 towards rotation2.
  bool _move1 = false;
  hush::Ref<hush::Renderer> _renderer;

  void Start() override;
  void Update() override;
  /// The designer changed the fields: the angles and curves are taken again.
  void OnValidate();
};
