/*
 * Traces a collider back to the prop it serves and supplies the default answer for leaving a use
 * area.
 */
#include "game/props/Usable.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

bool Usable::LeavingWithdraws(const PropUser&) const {
  return false;
}

Usable* Usable::OfArea(const hush::Collider2D* collider) {
  if (!collider) return nullptr;
  hush::GameObject* go = collider->gameObject();
  Usable* usable = go->GetComponentInParent<Usable>();
  // The null test must precede the string_view, which cannot be built from a null pointer.
  if (!usable || !usable->areaTag || std::string_view(usable->areaTag).empty()) return nullptr;
  return go->CompareTag(usable->areaTag) ? usable : nullptr;
}
