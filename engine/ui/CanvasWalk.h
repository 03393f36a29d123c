#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"

namespace hush {

class GameObject;
class RectTransform;
class Transform;

/// Shared steps of the canvas tree walks (drawing and pointer hits), which visit objects in
/// hierarchy order and carry the canvas-group state down instead of looking it up per object.
class CanvasWalk {
 public:
  /// The alpha below this object given the alpha above it (groups multiply, or restart at a
  /// group that ignores its parents).
  static float ApplyGroups(const GameObject& object, float alphaAbove);
  /// Whether raycasts reach below this object given the state above it.
  static bool ApplyRaycastGroups(const GameObject& object, bool blocksAbove);
  /// Screen bounds, in pixels, of a rectangle under a local-to-screen map.
  static RectF ScreenBounds(const RectTransform& rect, const glm::mat4& localToScreen);
  /// The last-drawn raycast target under a screen point in the subtree of t, or null.
  static GameObject* Raycast(const Transform& t, const glm::mat4& parentToScreen, glm::vec2 screen,
                             bool blocks);
};

}  // namespace hush
