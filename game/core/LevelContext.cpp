/*
 * Resolves a level context by searching upward from the component first, so the session's scope
 * serves only objects outside every level.
 */
#include "game/core/LevelContext.h"

#include "engine/core/GameObject.h"
#include "game/services/Session.h"

LevelContext* LevelContext::Of(const hush::Component& component) {
  if (auto* scope = component.gameObject()->GetComponentInParent<LevelScope>()) return &scope->context;
  return Running();
}

LevelContext* LevelContext::Running() {
  LevelScope* scope = Session::Find<LevelScope>();
  return scope ? &scope->context : nullptr;
}
