#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hush {

/// Distance from the edge of the allowed frame to the arrow's centre, in canvas units: keeps the
/// whole arrow in view on a phone.
constexpr float kDefaultWaypointMargin = 64.0f;

/// The parts of the screen an arrow stays off, in canvas units (the canvas scales them with the
/// screen): bands along each side (a HUD strip at the top) and boxes in the two bottom corners
/// (where the thumbs rest on a phone held sideways).
struct WaypointSafeArea {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  /// Width and height of the box kept clear in the bottom-left corner.
  glm::vec2 bottomLeftCorner{0.0f};
  /// Width and height of the box kept clear in the bottom-right corner.
  glm::vec2 bottomRightCorner{0.0f};
};

/// An on-screen arrow that points at a world target. While the target is off screen the arrow
/// sits on the screen's edge, inside the safe area, on the line from the screen's centre to the
/// target, and points at it; while the target is on screen it hides (or, with hideOnScreen
/// false, sits over the target pointing down at it). A target that is gone or inactive hides
/// the arrow. Sits on a UI object of a screen-space canvas; the arrow is its first child (or the
/// object set with SetArrow), whose art points along +x. It is switched on and off with its
/// object, and updates after the cameras have moved.
class WaypointIndicator : public Component {
 public:
  /// World offset from the target's position to the point shown.
  glm::vec3 targetOffset{0.0f};
  /// Distance from the edge of the allowed frame to the arrow's centre, in canvas units.
  float edgeMargin = kDefaultWaypointMargin;
  /// Where the arrow never goes.
  WaypointSafeArea safeArea{};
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

  /// Where an arrow for a target at screen point target goes on a screen of screenSize pixels
  /// (y down), keeping margin pixels inside the area's frame (area in pixels too): the point where
  /// the line from the centre to the target leaves the frame, slid out of a corner box along the
  /// edge it lies on.
  static glm::vec2 EdgePoint(glm::vec2 target, glm::vec2 screenSize, const WaypointSafeArea& area, float margin);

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
