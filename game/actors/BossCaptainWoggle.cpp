#include "game/actors/BossCaptainWoggle.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/props/CharacterAnimationController.h"
#include "game/props/GameTags.h"

namespace {

// The four idle variants are "idle1" to "idle4".
constexpr int kIdleVariants = 4;
// Up to this much is added to every idle spell at random, so captains side by side do not
// change pose in step.
constexpr float kIdleJitterSeconds = 0.3f;

}  // namespace

BossCaptainWoggle::BossCaptainWoggle() { areaTag = GameTags::kCaptainWoggle; }

void BossCaptainWoggle::ShowCarried(CharacterAnimationController& body, bool carried) {
  body.HasTubeCheck(carried);
}

void BossCaptainWoggle::Start() {
  _index = hush::Random::Range(0, kIdleVariants);
  ShowIdle();
}

void BossCaptainWoggle::Update() {
  if (hush::Time::time <= _timer) return;
  _index = (_index + 1) % kIdleVariants;
  ShowIdle();
}

void BossCaptainWoggle::ShowIdle() {
  if (auto* body = captainAnimation.Get()) body->SetAnimation("idle" + std::to_string(_index + 1));
  _timer = hush::Time::time + timeIdle + hush::Random::Value() * kIdleJitterSeconds;
}
