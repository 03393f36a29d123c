#pragma once
#include <cstdint>

namespace hush {

/// The engine's clocks, advanced once per frame by the frame loop. Read-only for game code,
/// except timeScale.
class Time {
 public:
  /// Scaled seconds of the current frame (unscaled delta, clamped, times timeScale).
  static inline float deltaTime = 0.0f;
  /// Real seconds of the current frame.
  static inline float unscaledDeltaTime = 0.0f;
  /// Scaled seconds since the engine started.
  static inline float time = 0.0f;
  /// Real seconds since the engine started.
  static inline float unscaledTime = 0.0f;
  /// Scaled seconds since the engine started, at double precision for long sessions.
  static inline double timeAsDouble = 0.0;
  /// Real seconds since the engine started, at double precision.
  static inline double unscaledTimeAsDouble = 0.0;
  /// Multiplies the frame time for every scaled clock; 0 freezes them.
  static inline float timeScale = 1.0f;
  /// Frames stepped since the engine started.
  static inline int64_t frameCount = 0;
  /// A single frame never advances scaled time by more than this, so a hitch does not
  /// teleport characters through walls.
  static inline float maximumDeltaTime = 1.0f / 3.0f;

  /// Whether the scaled clock (or the real one) has reached a time in seconds. Forgives the
  /// rounding that fixed frame steps accumulate: 1/60 s summed 60 times is not exactly 1.
  static bool HasReached(double seconds, bool realTime = false) {
    return (realTime ? unscaledTimeAsDouble : timeAsDouble) + kClockEpsilonSeconds >= seconds;
  }

  /// Puts every clock back to zero (a new engine).
  static void Reset();
  /// Advances the clocks by one frame of realSeconds.
  static void Advance(float realSeconds);

 private:
  static constexpr double kClockEpsilonSeconds = 1e-6;
};

}  // namespace hush
