#include "game/core/LevelContext.h"

#include "engine/core/GameObject.h"

LevelContext* LevelContext::Of(const hush::Component& component) {
  if (auto* scope = component.gameObject()->GetComponentInParent<LevelScope>()) return &scope->context;
  return current_;
}
