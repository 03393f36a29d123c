/*
 * Draws every number from one shared 64-bit Mersenne Twister, so each call moves the same sequence
 * on and repeatable results need the same order of calls. A fixed seed applies until InitState
 * sets another.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace hush {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(0x5eed5eedULL);
  return engine;
}
// 53 random bits as a double in [0, 1).
double Unit() { return static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since a span such as INT_MIN to INT_MAX does not fit in an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the distribution exactly uniform for any span.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  // limit is a multiple of span. For span 10 it is UINT64_MAX - 5, so the top six values are drawn
  // again.
  uint64_t r;
  do {
    r = Engine()();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // 24 bits mapped onto [0, 1] with both ends reachable.
  double t = static_cast<double>(Engine()() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

glm::vec2 Random::InsideUnitCircle() {
  double angle = Unit() * 6.283185307179586;
  // Area grows with the square of the radius, so without the root points would crowd the centre.
  double radius = std::sqrt(Unit());
  return {static_cast<float>(std::cos(angle) * radius), static_cast<float>(std::sin(angle) * radius)};
}

std::mt19937_64& Random::Generator() { return Engine(); }

}  // namespace hush
