#pragma once
#include <cstdint>
#include <random>
#include <string_view>

#include <glm/vec2.hpp>

namespace hush {

/// A random sequence of its own, beside the shared one, for draws that must not move it: what a
/// sound's take, an interface flourish or an effect draws then never changes what the level's
/// world draws. Started again from the shared seed and the stream's name whenever the shared
/// source is seeded, so a seeded run repeats it too.
class RandomStream {
 public:
  /// A whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// A number in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  /// A number in [0, 1].
  float Value();

 private:
  friend class Random;
  uint64_t Next();
  uint64_t nameHash_ = 0;
  uint64_t state_ = 0;
};

/// The engine's seedable uniform random source, shared by the level's world.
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
  /// The stream of that name (made on first use), which never draws from the shared source.
  static RandomStream& Stream(std::string_view name);
};

}  // namespace hush
