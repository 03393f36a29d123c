/*
 * Draws seedable random numbers from one shared Mersenne Twister and from named streams that each
 * hold their own 64-bit state. Both kinds pass raw 64-bit draws to the same two helpers, which
 * turn them into whole numbers or floats in a range. The seed is kept beside the engine because a
 * stream made later needs it for its first state. The statics have no lock, so calls from several
 * threads need outside ordering.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <map>
#include <string>

namespace hush {
namespace {
constexpr uint64_t kDefaultSeed = 0x5eed5eedULL;

std::mt19937_64& Engine() {
  static std::mt19937_64 engine(kDefaultSeed);
  return engine;
}

uint64_t& SharedSeed() {
  static uint64_t seed = kDefaultSeed;
  return seed;
}

std::map<std::string, RandomStream, std::less<>>& Streams() {
  static std::map<std::string, RandomStream, std::less<>> streams;
  return streams;
}

uint64_t HashName(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

// A stream's first state: its name mixed into the shared seed.
uint64_t StreamStart(uint64_t seed, uint64_t nameHash) { return seed ^ (nameHash * 0x9E3779B97F4A7C15ULL); }

// Rejection keeps the distribution exactly uniform for any span.
template <class Draw>
int UniformInt(int minInclusive, int maxExclusive, Draw&& draw) {
  // Returns before drawing, so an empty range leaves the sequence where it was and the remainders
  // below never divide by zero.
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Accepted draws must cover a whole number of spans: for span 10 the remainder is 5, so the top
  // six values are redrawn.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do {
    r = draw();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// 24 bits mapped onto [0, 1] with both ends reachable.
float UniformFloat(float minInclusive, float maxInclusive, uint64_t bits) {
  double t = static_cast<double>(bits >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}
// 53 random bits as a double in [0, 1).
double Unit() { return static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace

void Random::InitState(uint64_t seed) {
  Engine().seed(seed);
  SharedSeed() = seed;
  // Streams restart in place, so references handed out by Stream stay valid.
  for (auto& [name, stream] : Streams()) stream.state_ = StreamStart(seed, stream.nameHash_);
}

int Random::Range(int minInclusive, int maxExclusive) {
  return UniformInt(minInclusive, maxExclusive, [] { return Engine()(); });
}

float Random::Range(float minInclusive, float maxInclusive) {
  return UniformFloat(minInclusive, maxInclusive, Engine()());
}

float Random::Value() { return Range(0.0f, 1.0f); }

glm::vec2 Random::InsideUnitCircle() {
  double angle = Unit() * 6.283185307179586;
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and that inner
  // circle holds a quarter of the area.
  double radius = std::sqrt(Unit());
  return {static_cast<float>(std::cos(angle) * radius), static_cast<float>(std::sin(angle) * radius)};
}

std::mt19937_64& Random::Generator() { return Engine(); }

RandomStream& Random::Stream(std::string_view name) {
  auto& streams = Streams();
  auto it = streams.find(name);
  if (it == streams.end()) {
    it = streams.emplace(std::string(name), RandomStream{}).first;
    it->second.nameHash_ = HashName(name);
    // Uses the last seed, so a stream first asked for after InitState starts just as one that
    // existed before it.
    it->second.state_ = StreamStart(SharedSeed(), it->second.nameHash_);
  }
  return it->second;
}

uint64_t RandomStream::Next() {
  // splitmix64: a full-period sequence from any state, good enough for looks and sounds.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  return UniformInt(minInclusive, maxExclusive, [this] { return Next(); });
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return UniformFloat(minInclusive, maxInclusive, Next());
}

float RandomStream::Value() { return Range(0.0f, 1.0f); }

}  // namespace hush
