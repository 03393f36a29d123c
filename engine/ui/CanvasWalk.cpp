/*
 * Carries group state and the screen transform down the canvas tree, so each object is judged from
 * what its parent passed on. Raycast recurses in child order, applies the object's groups, then
 * tests its mask, its own graphics and its children. The two group helpers take the value from
 * above and return the one for the object and what lies below.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace hush {

float CanvasWalk::ApplyGroups(const GameObject& object, float alphaAbove) {
  float a = alphaAbove;
  bool restarted = false;
  for (auto& c : object.components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    // Only the first ignoring group resets the value. Two of them with alphas 0.8 and 0.5 under an
    // alpha of 0.3 give 0.4; a second reset would lose the 0.8.
    if (g->ignoreParentGroups && !restarted) {
      a = 1.0f;
      restarted = true;
    }
    a *= g->alpha;
  }
  return a;
}

bool CanvasWalk::ApplyRaycastGroups(const GameObject& object, bool blocksAbove) {
  bool blocks = blocksAbove;
  bool restarted = false;
  for (auto& c : object.components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    if (g->ignoreParentGroups && !restarted) {
      blocks = true;
      restarted = true;
    }
    blocks = blocks && g->blocksRaycasts;
  }
  return blocks;
}

RectF CanvasWalk::ScreenBounds(const RectTransform& rect, const glm::mat4& localToScreen) {
  auto corners = rect.GetLocalCorners();
  // Starting inverted lets the first corner set both bounds. Taking all four corners keeps the box
  // right for a rotated rectangle.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (auto& c : corners) {
    glm::vec2 p(localToScreen * glm::vec4(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return RectF{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GameObject* CanvasWalk::Raycast(const Transform& t, const glm::mat4& parentToScreen, glm::vec2 screen,
                                bool blocks) {
  GameObject* go = t.gameObject();
  if (!go->activeSelf() || go->isDestroying()) return nullptr;
  glm::mat4 toScreen = parentToScreen * t.LocalMatrix();
  blocks = ApplyRaycastGroups(*go, blocks);
  auto* rt = go->GetComponent<RectTransform>();
  glm::vec2 local(0.0f);
  bool haveLocal = false;
  // A transform scaled to zero has no inverse. Without a local point the object cannot be hit, and
  // an enabled mask on it rejects its whole subtree.
  if (rt && std::abs(glm::determinant(toScreen)) > 1e-12f) {
    local = glm::vec2(glm::inverse(toScreen) * glm::vec4(screen, 0.0f, 1.0f));
    haveLocal = true;
  }
  if (auto* mask = go->GetComponent<RectMask>(); mask && mask->enabled() && rt) {
    // Nothing below a mask is hit outside it.
    if (!haveLocal || !rt->rect().Contains(local)) return nullptr;
  }
  GameObject* hit = nullptr;
  // Blocked raycasts skip this object but not its children, since a group below that ignores its
  // parents can turn them on again.
  if (blocks && haveLocal) {
    for (auto& c : go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled() && g->raycastTarget && g->HitsLocalPoint(local)) {
        hit = go;
        break;
      }
    }
  }
  // Later children are drawn on top, so the last hit wins.
  for (const Transform* child : t.children()) {
    if (GameObject* h = Raycast(*child, toScreen, screen, blocks)) hit = h;
  }
  return hit;
}

}  // namespace hush
