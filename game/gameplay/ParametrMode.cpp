/*
 * Draws one layout by random index, after returning early for an empty list, which has no index to
 * draw.
 */
#include "game/gameplay/ParametrMode.h"

#include "engine/core/Random.h"

hush::Template ParametrMode::RandomLevel() const {
  if (levelsControler.empty()) return {};
  return levelsControler[hush::Random::Range(0, static_cast<int>(levelsControler.size()))];
}
