/*
 * Combines the settings of the enabled groups from an object up to the root. The three queries
 * share one walk and differ only in what they fold: a product for alpha, a logical and for each
 * flag. A null object or a path without groups leaves the start value, 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace hush {
namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      visit(*g);
      // Only noted here, so the other groups on this object are still visited before the climb
      // ends.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace hush
