#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"

namespace hush {

class RectTransform;
class CanvasScaler;

/// Where a canvas lives and how it reaches the screen.
enum class RenderMode {
  /// Laid over the screen; its world space is screen pixels with the origin bottom-left, y up.
  ScreenSpaceOverlay,
  /// Laid over the screen, placed in front of its render camera so that world positions of UI
  /// elements are world units of that camera (a reward flying from a world point to a counter).
  /// Without a camera it behaves like ScreenSpaceOverlay.
  ScreenSpaceCamera,
  /// A rectangle in the world (speech bubbles above actors), seen through its camera.
  WorldSpace,
};

/// What a new canvas looks like (see Canvas::Create).
struct CanvasSpec {
  std::string name = "Canvas";
  Transform* parent = nullptr;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  /// Render camera (ScreenSpaceCamera, WorldSpace); null: the main camera for world canvases.
  Camera* camera = nullptr;
  /// Size in canvas units of a world canvas (screen-space canvases follow the screen).
  glm::vec2 worldSize{400.0f, 200.0f};
};

/// The root of a UI tree. Everything below it with a RectTransform is laid out in its
/// rectangle, drawn in hierarchy order (parents first, siblings in order) on top of the world,
/// and hit by the pointer in the reverse order. Canvases stack by sortingOrder (higher on top;
/// equal orders: the later created on top). A canvas below another canvas is part of the outer
/// one's tree and does not sort on its own.
class Canvas : public Component, public DrawSource {
 public:
  Canvas();
  ~Canvas() override;

  /// Creates an object with a RectTransform, a Canvas and, for screen-space canvases, a
  /// CanvasScaler with the 1920 x 1080 reference.
  static Canvas* Create(const CanvasSpec& spec = {});

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Stacking order among canvases; higher draws later and is hit first.
  int sortingOrder = 0;

  /// The render camera (may be null).
  Camera* worldCamera() const { return worldCamera_.Get(); }
  /// Changes the render camera.
  void SetWorldCamera(Camera* camera);
  /// The camera screen points go through for this canvas: null for overlay canvases (and
  /// camera canvases without a camera), the render camera or else the main camera otherwise.
  Camera* eventCamera() const;

  /// Screen pixels per canvas unit (for a world canvas: at the camera's current zoom).
  float scaleFactor() const;
  /// The canvas's RectTransform.
  RectTransform* rectTransform() const;
  /// Whether no canvas sits above this one.
  bool isRootCanvas() const;

  /// Sizes and places a screen-space canvas on the current screen (and camera). Runs every
  /// frame before input and drawing; call it after changing the screen size to see the effect
  /// at once.
  void UpdateLayout();
  /// The world point under a screen point, on the canvas plane; false when it cannot be
  /// computed (a world canvas with no camera).
  bool ScreenToWorld(glm::vec2 screen, glm::vec3* world) const;
  /// Screen pixels of a world point of this canvas.
  glm::vec2 WorldToScreen(glm::vec3 world) const;
  /// The affine map from this canvas's world space to screen pixels (top-left origin).
  glm::mat4 WorldToScreenMatrix() const;

  /// The last-drawn raycast target of this canvas under a screen point, or null.
  GameObject* Raycast(glm::vec2 screen) const;

  /// Registration order, the tie-break between canvases of equal sortingOrder.
  uint64_t creationIndex() const { return creationIndex_; }

  void SubmitDraw(DrawList& list) override;

 private:
  friend class EventSystem;
  glm::mat4 ParentToScreen() const;
  Ref<Camera> worldCamera_;
  uint64_t creationIndex_ = 0;
};

}  // namespace hush
