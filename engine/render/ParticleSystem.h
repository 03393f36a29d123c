#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hush {

/// How a particle effect emits and how its particles move and look. Build with designated
/// initialisers: ParticleSystem({.burstCount = 30, .gravity = -9.0f}).
struct ParticleSettings {
  /// Art of one particle; an invalid sprite draws solid squares.
  Sprite sprite{};
  /// Particles emitted at once when the effect plays.
  int burstCount = 20;
  /// Particles per second while playing (continuous emission); 0 for a pure burst.
  float ratePerSecond = 0.0f;
  /// Seconds the effect emits; with loop it repeats (and bursts again) every duration.
  float durationSeconds = 1.0f;
  bool loop = false;
  float lifetimeMinSeconds = 0.4f, lifetimeMaxSeconds = 0.8f;
  /// Initial speed in units per second.
  float speedMin = 1.0f, speedMax = 3.0f;
  /// Centre direction in degrees (0 = +x, 90 = up) and the full spread around it.
  float directionDegrees = 90.0f, spreadDegrees = 360.0f;
  /// Acceleration along y in units per second squared (negative falls).
  float gravity = 0.0f;
  /// Fraction of speed lost per second.
  float drag = 0.0f;
  /// Size in world units at birth and at death.
  float startSize = 0.15f, endSize = 0.0f;
  Color startColor{}, endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
  /// Spin in degrees per second (random in +-spin).
  float spinDegreesPerSecond = 0.0f;
  /// Whether the effect starts when its object becomes active.
  bool playOnAwake = true;
  /// Scaled (game) time or real time.
  bool useUnscaledTime = false;
};

/// A simple particle effect: a burst, continuous emission or both, looping or not. Particles
/// live in world space once emitted, so moving the emitter leaves a trail.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() = default;
  /// An effect with the given settings.
  explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

  ParticleSettings settings;

  /// Starts (or restarts) emitting: the burst now, then the rate.
  void Play();
  /// Stops emitting; clear also removes the living particles.
  void Stop(bool clear = false);
  /// Emits n particles now.
  void Emit(int n);
  /// Whether the effect is emitting or has living particles.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  /// Number of living particles.
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  RectF WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  struct Particle {
    glm::vec2 position, velocity;
    float age, lifetime, rotation, spin;
  };
  float NextFloat(float lo, float hi);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitElapsed_ = 0.0f;
  float emitCarry_ = 0.0f;
  uint64_t rng_ = 0;
};

}  // namespace hush
