/*
 * Runs the six registration functions in sequence, one per group of templates.
 */
#include "game/scenes/GameTemplates.h"

namespace GameTemplates {

void RegisterAll() {
  RegisterEffects();
  RegisterLevels();
  RegisterActors();
  RegisterMonsters();
  RegisterGoals();
  RegisterProps();
}

}  // namespace GameTemplates
