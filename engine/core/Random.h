#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace hush {

/// The engine's seedable uniform random source, shared by all game code.
class Random {
 public:
  /// Re-seeds the source; the same seed gives the same sequence.
  static void InitState(uint64_t seed);
  /// A whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// A number in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// A number in [0, 1].
  static float Value();
  /// A uniformly distributed point inside the unit circle.
  static glm::vec2 InsideUnitCircle();
  /// The underlying generator, for algorithms that take one (shuffles).
  static std::mt19937_64& Generator();
};

}  // namespace hush
