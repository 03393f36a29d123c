/*
 * Runs the frame's last step: it decides which renderers are in view, gathers their items and
 * those of the draw sources into one sorted list, and sends that list to the attached device.
 * Components and sources register raw pointers that are not owned, so each must unregister before
 * it dies. Visibility is computed before drawing, because drawing reads the flags it leaves on the
 * renderers. A copy of the last list sent, with its camera view, background and size, lets an
 * identical frame be skipped.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

namespace hush {
namespace {
// Rendering is the very last thing of a frame.
constexpr int kRenderSystemOrder = 1000;

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// Compares exactly, with no tolerance. The clip rectangle counts only when clipping is on. For a
// mesh, equal index ranges are enough because SameAsLastDrawn has already compared the whole index
// and vertex arrays.
bool SameItem(const DrawItem& a, const DrawItem& b) {
  if (a.texture != b.texture || !(a.color == b.color) || a.clipped != b.clipped || a.mesh != b.mesh) return false;
  if (a.clipped && !(a.clip == b.clip)) return false;
  if (a.mesh) return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
  if (!(a.source == b.source)) return false;
  for (int i = 0; i < 4; ++i) {
    if (a.corners[i] != b.corners[i]) return false;
  }
  return a.order.space == b.order.space;
}
}  // namespace

RenderSystem::RenderSystem() {
  systemId_ = Engine::Get().AddSystem(FrameStage::Render, [this] { RenderFrame(); }, kRenderSystemOrder, true);
}

RenderSystem::~RenderSystem() {
  // The engine may already be gone when this service is destroyed, so it is checked before it is
  // used.
  if (Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
}

RenderSystem& RenderSystem::Get() { return Engine::Get().Service<RenderSystem>(); }

void RenderSystem::SetDevice(RenderDevice* device) {
  device_ = device;
  // A null device leaves the screen size at its last value.
  if (device_) {
    glm::ivec2 size = device_->OutputSize();
    Screen::width = size.x;
    Screen::height = size.y;
  }
}

void RenderSystem::AddSource(DrawSource* source) {
  // Adding a source twice has no effect, so it cannot submit its items twice in a frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void RenderSystem::RemoveSource(DrawSource* source) { std::erase(sources_, source); }

void RenderSystem::Register(Renderer* r) { renderers_.push_back(r); }
void RenderSystem::Unregister(Renderer* r) { std::erase(renderers_, r); }
void RenderSystem::Register(Camera* c) { cameras_.push_back(c); }
void RenderSystem::Unregister(Camera* c) { std::erase(cameras_, c); }
void RenderSystem::Register(VirtualCamera* v) { virtualCameras_.push_back(v); }
void RenderSystem::Unregister(VirtualCamera* v) { std::erase(virtualCameras_, v); }

void RenderSystem::UpdateVisibility() {
  // Culling reads the world pose of every renderer and moves nothing.
  Transform::ReadOnlyPass pass;
  std::vector<RectF> views;
  for (Camera* c : cameras_) {
    if (c->isActiveAndEnabled()) views.push_back(c->ViewRect());
  }
  // Being seen by one active camera is enough, even if it is not the main one. Renderers that are
  // disabled, or all of them when no camera is active, get false, which also clears last frame's
  // result.
  for (Renderer* r : renderers_) {
    bool visible = false;
    if (r->isActiveAndEnabled()) {
      RectF b = r->WorldBounds();
      // A zero-area body (a point, a flat line) still counts when it lies in a view.
      b.w = std::max(b.w, 1e-4f);
      b.h = std::max(b.h, 1e-4f);
      for (const RectF& v : views) visible = visible || v.Overlaps(b);
    }
    r->visible_ = visible;
  }
}

void RenderSystem::RenderFrame() {
  // Comes before the early return so that visibility stays current when there is no device or
  // drawing is off.
  UpdateVisibility();
  if (!device_ || !drawingEnabled_) return;
  glm::ivec2 size = device_->OutputSize();
  Screen::width = size.x;
  Screen::height = size.y;
  Draw();
}

// Cheap checks come first and the vertex and item loops last. Items are compared position by
// position, so both lists must already be sorted.
bool RenderSystem::SameAsLastDrawn(const Camera* cam, glm::ivec2 size) const {
  if (device_ != lastDevice_ || size != lastSize_ || (cam != nullptr) != lastHadCamera_) return false;
  if (!((cam ? cam->backgroundColor : clearColor) == lastBackground_)) return false;
  if (cam && !(cam->ViewRect() == lastView_)) return false;
  const auto& a = list_.items();
  const auto& b = lastDrawn_.items();
  if (a.size() != b.size() || list_.indices() != lastDrawn_.indices()) return false;
  const auto& va = list_.vertices();
  const auto& vb = lastDrawn_.vertices();
  if (va.size() != vb.size()) return false;
  for (size_t i = 0; i < va.size(); ++i) {
    if (!SameVertex(va[i], vb[i])) return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameItem(a[i], b[i])) return false;
  }
  return true;
}

void RenderSystem::Draw() {
  Camera* cam = Camera::main();
  list_.Clear();
  {
    // Renderers hand in what they show; none of them moves anything.
    Transform::ReadOnlyPass pass;
    for (Renderer* r : renderers_) {
      if (!r->visible_) continue;
      // Depth sorts larger first (farther); standing higher up the screen is farther too.
      glm::vec3 at = r->transform().position();
      // Set before each Submit, so the items a renderer adds carry its own sorting values and not
      // those of the renderer before it.
      list_.SetOrder({.space = DrawSpace::World,
                      .sortingLayer = r->sortingLayer,
                      .sortingOrder = r->sortingOrder,
                      .depth = r->sortByFeet ? at.y : at.z});
      r->Submit(list_);
    }
  }
  std::vector<DrawSource*> sources;
  for (DrawSource* s : sources_) {
    if (auto* c = dynamic_cast<Component*>(s); c && !c->isActiveAndEnabled()) continue;
    sources.push_back(s);
  }
  // Sorts a filtered copy, so the registered list keeps its registration order, which the stable
  // sort then preserves among sources with equal DrawOrder.
  std::stable_sort(sources.begin(), sources.end(),
                   [](DrawSource* a, DrawSource* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (DrawSource* s : sources) {
    list_.SetOrder({.space = DrawSpace::Screen});
    s->SubmitDraw(list_);
  }
  list_.Sort();

  glm::ivec2 size = device_->OutputSize();
  // The list has to be built and sorted before it can be compared, so a skipped frame saves only
  // the device work. A requested redraw gets past the comparison; the flag starts out true, so the
  // first frame is drawn.
  if (skipUnchanged_ && !redrawRequested_ && SameAsLastDrawn(cam, size)) {
    ++framesSkipped_;
    return;
  }
  if (skipUnchanged_) {
    redrawRequested_ = false;
    lastDrawn_ = list_;
    lastDevice_ = device_;
    lastSize_ = size;
    lastHadCamera_ = cam != nullptr;
    lastBackground_ = cam ? cam->backgroundColor : clearColor;
    if (cam) lastView_ = cam->ViewRect();
  }

  device_->Clear(cam ? cam->backgroundColor : clearColor);
  const auto& vertices = list_.vertices();
  const auto& indices = list_.indices();
  std::vector<Vertex> mapped;
  bool clipOn = false;
  RectF currentClip{};
  for (const DrawItem& item : list_.items()) {
    bool world = item.order.space == DrawSpace::World;
    // World items have no mapping to pixels without a camera, so they are left out; screen items
    // are still drawn.
    if (world && !cam) continue;
    // The clip is sent only when it changes. Starting from "off" is correct because Clear has just
    // removed the device's clip.
    if (item.clipped != clipOn || (item.clipped && !(item.clip == currentClip))) {
      device_->SetClip(item.clipped ? &item.clip : nullptr);
      clipOn = item.clipped;
      currentClip = item.clip;
    }
    if (item.mesh) {
      mapped.clear();
      // Re-index against a compact copy of the vertices the mesh uses.
      uint32_t lo = UINT32_MAX, hi = 0;
      for (uint32_t i = 0; i < item.indexCount; ++i) {
        lo = std::min<uint32_t>(lo, indices[item.firstIndex + i]);
        hi = std::max<uint32_t>(hi, indices[item.firstIndex + i]);
      }
      // Copies the whole range from the lowest to the highest index used, then shifts the indices
      // by the lowest. Indices 40 41 42 42 43 40 copy vertices 40 to 43 and become 0 1 2 2 3 0.
      // With no indices, lo stays above hi and nothing is copied.
      for (uint32_t v = lo; v <= hi; ++v) {
        Vertex out = vertices[v];
        if (world) out.position = cam->WorldToScreenPoint(glm::vec3(out.position, 0.0f));
        mapped.push_back(out);
      }
      std::vector<int> local(item.indexCount);
      for (uint32_t i = 0; i < item.indexCount; ++i) local[i] = indices[item.firstIndex + i] - static_cast<int>(lo);
      device_->DrawMesh(item.texture.get(), mapped, local);
      continue;
    }
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
      corners[i] = world ? cam->WorldToScreenPoint(glm::vec3(item.corners[i], 0.0f)) : item.corners[i];
    }
    device_->DrawQuad(item.texture.get(), item.source, corners, item.color);
  }
  device_->SetClip(nullptr);
  device_->Present();
  ++framesDrawn_;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (!device_) {
    Log::Error("Cannot write screenshot " + path + ": nothing is being rendered");
    return false;
  }
  Image image;
  if (device_->IsSoftware()) {
    if (!device_->ReadPixels(image)) return false;
    return image.SavePng(path);
  }
  // A window's back buffer is not reliably readable after it was shown: draw the same scene
  // once more with the software back-end, which also makes screenshots identical everywhere.
  glm::ivec2 size = device_->OutputSize();
  std::unique_ptr<RenderDevice> soft = RenderDevice::CreateSoftware(size.x, size.y);
  if (!soft) return false;
  RenderDevice* window = device_;
  // Draw works on device_, so the software device takes its place for one call, and the window is
  // put back before the software device is destroyed on return. Visibility is not recomputed: the
  // flags of the last RenderFrame are used. This extra drawing also counts in framesDrawn.
  device_ = soft.get();
  Draw();
  bool ok = device_->ReadPixels(image);
  device_ = window;
  return ok && image.SavePng(path);
}

}  // namespace hush
