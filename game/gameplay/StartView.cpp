#include "game/gameplay/StartView.h"

#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/LevelController.h"
#include "game/props/KeyLevel.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// Picks of a new point for one covered goal before it is left where it is.
constexpr int kStartViewPicks = 40;
// A graphic this faint draws nothing a goal could hide under.
constexpr float kStartViewSeenAlpha = 0.05f;

struct StartViewBox {
  glm::vec2 lo{1e30f}, hi{-1e30f};
  bool Empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
  bool Overlaps(const StartViewBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  void Add(glm::vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

// What the screen layer draws over the level, in screen pixels. The goal and danger pointers
// are left out: they stand at the screen's edge for what is out of sight.
std::vector<StartViewBox> ScreenLayerBoxes() {
  std::vector<StartViewBox> boxes;
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  if (!layer) return boxes;
  for (Graphic* g : layer->gameObject()->GetComponentsInChildren<Graphic>()) {
    if (!g->gameObject()->activeInHierarchy() || g->color.a < kStartViewSeenAlpha) continue;
    if (g->gameObject()->GetComponentInParent<WaypointIndicator>()) continue;
    auto* rect = g->gameObject()->GetComponent<RectTransform>();
    if (!rect) continue;
    StartViewBox b;
    for (const glm::vec3& c : rect->GetWorldCorners()) b.Add(glm::vec2(c));
    if (!b.Empty()) boxes.push_back(b);
  }
  return boxes;
}

// A world point in the screen layer's pixels, which count up from the bottom (the camera's
// count down from the top).
glm::vec2 LayerPixels(const Camera& camera, glm::vec3 world) {
  glm::vec2 p = camera.WorldToScreenPoint(world);
  return {p.x, static_cast<float>(Screen::height) - p.y};
}

// Where a goal's drawing lands on the screen.
StartViewBox BoxOnScreen(const GameObject& goal, const Camera& camera) {
  StartViewBox box;
  for (Renderer* r : goal.GetComponentsInChildren<Renderer>()) {
    if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
    RectF w = r->WorldBounds();
    box.Add(LayerPixels(camera, {w.x, w.y, 0.0f}));
    box.Add(LayerPixels(camera, {w.xMax(), w.y + w.h, 0.0f}));
  }
  return box;
}

bool Covered(const StartViewBox& box, const std::vector<StartViewBox>& hud) {
  return std::any_of(hud.begin(), hud.end(), [&](const StartViewBox& h) { return box.Overlaps(h); });
}

}  // namespace

namespace StartView {

int MoveGoalsFromUnderTheHud(LevelController& level) {
  Camera* camera = Camera::main();
  if (!camera) return 0;
  const std::vector<StartViewBox> hud = ScreenLayerBoxes();
  if (hud.empty()) return 0;
  std::vector<GameObject*> goals;
  for (const Ref<KeyLevel>& key : level.listKey) {
    if (key) goals.push_back(key->gameObject());
  }
  for (const Ref<BossCaptainWoggle>& captain : level.listBossCaptain) {
    if (captain) goals.push_back(captain->gameObject());
  }
  int moved = 0;
  for (GameObject* goal : goals) {
    const StartViewBox box = BoxOnScreen(*goal, *camera);
    if (box.Empty() || !Covered(box, hud)) continue;
    const glm::vec3 from = goal->transform().position();
    const glm::vec2 fromOnScreen = LayerPixels(*camera, from);
    for (int pick = 0; pick < kStartViewPicks; ++pick) {
      const glm::vec3 to = level.RandomPoint();
      const glm::vec2 shift = LayerPixels(*camera, to) - fromOnScreen;
      StartViewBox there = box;
      there.lo += shift;
      there.hi += shift;
      if (Covered(there, hud)) continue;
      goal->transform().SetPosition(to);
      ++moved;
      break;
    }
  }
  return moved;
}

}  // namespace StartView
