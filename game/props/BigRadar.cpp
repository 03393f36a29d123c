/*
 * Presets the slide offset and linear easing before Start runs Init.
 */
#include "game/props/BigRadar.h"

BigRadar::BigRadar() {
  _move = true;
  _closePanel = {0.0f, -400.0f};
  _scaleOpenEaseType = hush::Ease::Linear;
  _scaleCloseEaseType = hush::Ease::Linear;
}

void BigRadar::Start() { Init(); }
