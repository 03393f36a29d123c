/*
 * Advances the real and scaled clocks together, summing in double and copying to float so rounding
 * does not pile up.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace hush {

void Time::Reset() {
  deltaTime = unscaledDeltaTime = time = unscaledTime = 0.0f;
  timeAsDouble = unscaledTimeAsDouble = 0.0;
  timeScale = 1.0f;
  frameCount = 0;
}

void Time::Advance(float realSeconds) {
  realSeconds = std::max(realSeconds, 0.0f);
  float scale = std::max(timeScale, 0.0f);
  unscaledDeltaTime = realSeconds;
  // Clamped before scaling: a 0.5 s frame at timeScale 0.5 adds about 0.167 s.
  deltaTime = std::min(realSeconds, maximumDeltaTime) * scale;
  unscaledTimeAsDouble += realSeconds;
  timeAsDouble += deltaTime;
  unscaledTime = static_cast<float>(unscaledTimeAsDouble);
  time = static_cast<float>(timeAsDouble);
  ++frameCount;
}

}  // namespace hush
