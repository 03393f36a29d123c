#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {

class Camera;
class RectTransform;

/// Distance from the screen edge to the arrow's centre, in pixels: keeps the whole arrow in
/// view on a phone.
constexpr float kDefaultWaypointMarginPixels = 64.0f;

/// An on-screen arrow that points at a world target from the screen edge while the target is
/// off screen and hides while it is on screen. Sits on a UI object of a screen-space canvas;
/// the arrow is its first child (or the object set with SetArrow), whose art points along +x.
/// It is switched on and off with its object, and updates after the cameras have moved.
class WaypointIndicator : public Component {
 public:
  /// World offset from the target's position to the point shown.
  glm::vec3 targetOffset{0.0f};
  /// Distance from the screen edge to the arrow, in pixels.
  float edgeMarginPixels = kDefaultWaypointMarginPixels;
  /// Added to the arrow's angle (for art that does not point along +x).
  float angleOffsetDegrees = 0.0f;
  /// Hides the arrow while the target is on screen; when false it then sits on the target.
  bool hideOnScreen = true;

  /// The object pointed at.
  GameObject* target() const { return target_.Get(); }
  /// Sets the object pointed at (null hides the arrow).
  void SetTarget(GameObject* target) { target_ = target; }
  /// The world camera (null: the main camera).
  void SetCamera(Camera* camera) { camera_ = camera; }
  /// The arrow rectangle (null: the first child).
  RectTransform* arrow() const;
  /// Sets the arrow rectangle.
  void SetArrow(RectTransform* arrow) { arrow_ = arrow; }

  /// Whether the target was on screen at the last update.
  bool isTargetOnScreen() const { return onScreen_; }
  /// Whether the arrow is showing.
  bool isShowing() const { return showing_; }
  /// Places the arrow now (runs every frame after the cameras move).
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool show);
  Ref<GameObject> target_;
  Ref<Camera> camera_;
  Ref<RectTransform> arrow_;
  int systemId_ = 0;
  bool onScreen_ = false;
  bool showing_ = true;
};

}  // namespace hush
