/*
 * Lays out, draws and hit-tests a UI tree through one affine map from canvas world space to screen
 * pixels. SubmitDraw first has UpdateLayout fit a screen-space root canvas to the screen, then
 * DrawNode walks the tree, multiplying local matrices on the way down. Raycast starts its walk
 * from the same ParentToScreen matrix, which keeps hits in line with what is drawn. The render
 * mode and eventCamera decide which camera the map goes through.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace hush {

Canvas::Canvas() {
  EventSystem::Get().Register(this);
  RenderSystem::Get().AddSource(this);
}

// A canvas may outlive the engine or either service at shutdown, so each is looked up before use.
Canvas::~Canvas() {
  if (!Engine::Exists()) return;
  if (auto* es = Engine::Get().FindService<EventSystem>()) es->Unregister(this);
  if (auto* rs = Engine::Get().FindService<RenderSystem>()) rs->RemoveSource(this);
}

// Mode and camera are set before UpdateLayout because it reads both. For a world canvas that call
// returns at once, leaving worldSize as the size.
Canvas* Canvas::Create(const CanvasSpec& spec) {
  RectTransform* rt = RectTransform::Create(spec.name, spec.parent, {.sizeDelta = spec.worldSize});
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  canvas->renderMode = spec.renderMode;
  canvas->sortingOrder = spec.sortingOrder;
  canvas->SetWorldCamera(spec.camera);
  if (spec.renderMode != RenderMode::WorldSpace) rt->gameObject()->AddComponent<CanvasScaler>();
  canvas->UpdateLayout();
  return canvas;
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

Camera* Canvas::eventCamera() const {
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera_.Get();
    case RenderMode::WorldSpace:
      if (Camera* c = worldCamera_.Get()) return c;
      return Camera::main();
  }
  return nullptr;
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  }
  return true;
}

float Canvas::scaleFactor() const {
  if (renderMode != RenderMode::WorldSpace) {
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
  }
  // The first column is the canvas's x axis in pixels, so its length is the scale. A canvas scaled
  // to 0.01 under a camera showing 100 pixels per unit gives 1.
  glm::mat4 m = WorldToScreenMatrix() * transform().LocalToWorldMatrix();
  return glm::length(glm::vec2(m[0]));
}

void Canvas::UpdateLayout() {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  float s = scaleFactor();
  // Size in canvas units: a 3840 x 2160 screen with factor 2 gives 1920 x 1080.
  glm::vec2 size = screen / s;
  if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot(glm::vec2(0.5f));
  if (rt->sizeDelta() != size || rt->anchorMin() != rt->anchorMax()) {
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetSizeDelta(size);
  }
  glm::vec3 position(screen * 0.5f, 0.0f);
  float worldScale = s;
  // With a camera, the canvas centers on the world point in mid-screen, and its scale turns pixels
  // into world units: factor 2 at 0.01 units per pixel gives 0.02.
  if (Camera* cam = eventCamera()) {
    position = cam->ScreenToWorldPoint(screen * 0.5f);
    position.z = 0.0f;
    worldScale = s * cam->UnitsPerPixel();
  }
  Transform& t = transform();
  t.SetPosition(position);
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Dividing by the parent's scale makes the resulting world scale come out as worldScale; under a
  // parent scaled by 2, a world scale of 1 needs a local scale of 0.5.
  glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
  t.localScale = glm::vec3(worldScale) / parentScale;
}

glm::mat4 Canvas::WorldToScreenMatrix() const {
  glm::mat4 m(1.0f);
  Camera* cam = eventCamera();
  if (!cam) {
    // Overlay world space is screen pixels with y up.
    m[1][1] = -1.0f;
    // Together with the -1 above this gives height - y: on a screen 1080 high, world y 1000 lands
    // at 80.
    m[3][1] = static_cast<float>(Screen::height);
    return m;
  }
  // Projects the origin and the ends of the x and y unit axes; subtracting the origin leaves the
  // two directions as columns. The z column stays as in the identity, so depth does not shift the
  // screen point and the matrix can still be inverted.
  glm::vec2 o = cam->WorldToScreenPoint(glm::vec3(0.0f));
  glm::vec2 ex = cam->WorldToScreenPoint(glm::vec3(1.0f, 0.0f, 0.0f)) - o;
  glm::vec2 ey = cam->WorldToScreenPoint(glm::vec3(0.0f, 1.0f, 0.0f)) - o;
  m[0] = glm::vec4(ex, 0.0f, 0.0f);
  m[1] = glm::vec4(ey, 0.0f, 0.0f);
  m[3] = glm::vec4(o, 0.0f, 1.0f);
  return m;
}

bool Canvas::ScreenToWorld(glm::vec2 screen, glm::vec3* world) const {
  if (renderMode == RenderMode::WorldSpace && !eventCamera()) return false;
  glm::mat4 m = WorldToScreenMatrix();
  // A map that squashes the plane flat has no inverse; the result is then false and *world is left
  // untouched.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  glm::vec3 w = glm::vec3(glm::inverse(m) * glm::vec4(screen, 0.0f, 1.0f));
  if (world) *world = w;
  return true;
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
  return glm::vec2(WorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

// ---- drawing ----

namespace {

// Draws a node's own graphics, then its children over them. An inactive object ends the walk for
// its whole subtree.
void DrawNode(const Transform& t, const glm::mat4& parentToScreen, float alpha, float canvasPpu, DrawList& list) {
  const GameObject* go = t.gameObject();
  if (!go->activeSelf()) return;
  glm::mat4 toScreen = parentToScreen * t.LocalMatrix();
  alpha = CanvasWalk::ApplyGroups(*go, alpha);
  bool clipped = false;
  if (auto* mask = go->GetComponent<RectMask>(); mask && mask->enabled()) {
    if (auto* rt = go->GetComponent<RectTransform>()) {
      // Pushed before the node's own graphics, so the mask clips those as well as its children;
      // clipped makes sure each push gets its pop.
      list.PushClip(CanvasWalk::ScreenBounds(*rt, toScreen));
      clipped = true;
    }
  }
  // Zero alpha skips only this node's graphics; children are still visited and apply their own
  // groups.
  if (alpha > 0.0f) {
    UiDrawContext context{list, toScreen, alpha, canvasPpu};
    for (auto& c : go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled() && !go->isDestroying()) g->Draw(context);
    }
  }
  for (const Transform* child : t.children()) DrawNode(*child, toScreen, alpha, canvasPpu, list);
  if (clipped) list.PopClip();
}

}  // namespace

// Leaves out the canvas's own matrix because the walk multiplies it in at the first node;
// including it here would apply it twice.
glm::mat4 Canvas::ParentToScreen() const {
  glm::mat4 m = WorldToScreenMatrix();
  if (const Transform* p = transform().parent()) m = m * p->LocalToWorldMatrix();
  return m;
}

// A nested canvas submits nothing, since the outer root's walk already reaches it. The layout has
// to come before the matrices, as it moves and scales this transform.
void Canvas::SubmitDraw(DrawList& list) {
  if (!isRootCanvas()) return;
  UpdateLayout();
  list.SetOrder({.space = DrawSpace::Screen, .sortingOrder = sortingOrder});
  glm::mat4 parentToScreen = ParentToScreen();
  glm::mat4 rootToScreen = parentToScreen * transform().LocalMatrix();
  float ppu = glm::length(glm::vec2(rootToScreen[0]));
  DrawNode(transform(), parentToScreen, 1.0f, ppu > 0.0f ? ppu : 1.0f, list);
}

GameObject* Canvas::Raycast(glm::vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace && !eventCamera()) return nullptr;
  return CanvasWalk::Raycast(transform(), ParentToScreen(), screen, true);
}

}  // namespace hush
