/*
 * Simulates and draws short-lived particles in world space. Playing an effect resets its emission
 * clock and emits a burst; each update then ages and moves the living particles, removes the dead
 * and emits what the rate has made due. Drawing derives size and colour from a particle's age
 * alone, so neither is stored per particle. The random state must be seeded in Awake before the
 * first emission.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace hush {
namespace {
// A particle effect never holds more than this many particles (a runaway rate stays cheap).
constexpr int kMaxParticles = 2000;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// An xorshift step whose top 24 bits become u in [0, 1), as many bits as a float holds exactly. A
// state of zero would stay zero and return lo on every call.
float ParticleSystem::NextFloat(float lo, float hi) {
  // Own stream, seeded once from the effects' stream: effects stay reproducible with a seed, and
  // neither their particle count nor one more effect anywhere shifts a draw of the level's world.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  float u = static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
  return lo + (hi - lo) * u;
}

void ParticleSystem::Awake() {
  // The OR with a constant keeps the seed from being zero.
  rng_ = (static_cast<uint64_t>(Random::Stream("effects").Range(1, 1 << 30)) << 20) | 0x9E3779B9ull;
}

void ParticleSystem::OnEnable() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
  emitting_ = true;
  emitElapsed_ = 0.0f;
  emitCarry_ = 0.0f;
  Emit(settings.burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

// Works whether or not the effect is emitting. Particles over the cap are dropped, not queued:
// with 1990 alive, a burst of 30 adds 10.
void ParticleSystem::Emit(int n) {
  glm::vec2 origin = transform().position2D();
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < kMaxParticles; ++i) {
    float angle = (settings.directionDegrees + NextFloat(-0.5f, 0.5f) * settings.spreadDegrees) * kDegreesToRadians;
    float speed = NextFloat(settings.speedMin, settings.speedMax);
    Particle p;
    p.position = origin;
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
    p.age = 0.0f;
    // The floor keeps the division by lifetime in Submit away from zero.
    p.lifetime = std::max(0.01f, NextFloat(settings.lifetimeMinSeconds, settings.lifetimeMaxSeconds));
    p.rotation = NextFloat(0.0f, 360.0f);
    p.spin = NextFloat(-settings.spinDegreesPerSecond, settings.spinDegreesPerSecond);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = settings.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += settings.gravity * dt;
    // Clamped so that strong drag stops a particle instead of reversing it: drag 5 with a step of
    // 0.25 s would give a factor of -0.25.
    p.velocity *= std::max(0.0f, 1.0f - settings.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  emitElapsed_ += dt;
  emitCarry_ += settings.ratePerSecond * dt;
  // Whole particles are emitted and the fraction is carried over: 1.5 due per update gives 1, then
  // 2, then 1, so the rate holds at any frame rate.
  int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  if (due > 0) Emit(due);
  if (emitElapsed_ >= settings.durationSeconds) {
    if (settings.loop) {
      emitElapsed_ = 0.0f;
      Emit(settings.burstCount);
    } else {
      emitting_ = false;
    }
  }
}

RectF ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return {};
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const Particle& p : particles_) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  // Padding by the full larger size leaves room for rotation: a unit square centred on its
  // particle and turned 45 degrees reaches about 0.71.
  float pad = std::max(settings.startSize, settings.endSize);
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

void ParticleSystem::Submit(DrawList& list) {
  static const TextureRef kWhite = Texture::Solid(2, 2, 0xFFFFFFFF);
  Sprite sprite = settings.sprite;
  if (!sprite.valid()) {
    sprite.texture = kWhite;
    sprite.region = {};
  }
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float size = settings.startSize + (settings.endSize - settings.startSize) * t;
    if (size <= 0.0f) continue;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p.position, 0.0f));
    // Without spin the random starting angle from Emit is ignored and particles stay upright.
    if (p.rotation != 0.0f && settings.spinDegreesPerSecond != 0.0f) {
      m = glm::rotate(m, p.rotation * kDegreesToRadians, glm::vec3(0, 0, 1));
    }
    list.AddSprite(sprite, m, Lerp(settings.startColor, settings.endColor, t), false, false, glm::vec2(size));
  }
}

}  // namespace hush
