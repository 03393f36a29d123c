#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace hush {

/// Half the view height in world units when a camera does not say otherwise: the screen shows
/// about 18 x 10 units at 16:9.
constexpr float kDefaultOrthographicSize = 5.0f;

/// An orthographic camera looking down at the world plane from its object's position. The view
/// covers the whole screen (Screen::width x Screen::height pixels); world y points up, screen y
/// down.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// Half the view height in world units.
  float orthographicSize = kDefaultOrthographicSize;
  /// Colour the frame is cleared to.
  Color backgroundColor = Color::FromHex(0x2b2235);

  /// The camera the world is drawn through: the first active camera tagged "MainCamera",
  /// otherwise the first active camera; null when there is none.
  static Camera* main();

  /// World units per screen pixel.
  float UnitsPerPixel() const;
  /// World point to screen pixels (origin top-left).
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
  /// Screen pixels to a world point on the plane z = 0.
  glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
  /// The world rectangle the camera shows.
  RectF ViewRect() const;
};

}  // namespace hush
