/*
 * Draws one level layout at random, handling the empty list before picking an index.
 */
#include "game/gameplay/ModeParameters.h"

#include "engine/core/Random.h"

hush::Template ModeParameters::RandomLevel() const {
  if (levelsController.empty()) return {};
  return levelsController[hush::Random::Range(0, static_cast<int>(levelsController.size()))];
}
