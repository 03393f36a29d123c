#include "game/props/CharacterAnimationController.h"

#include <limits>
#include <string>

#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Skin.h"
#include "game/services/PoolFx.h"

namespace {

// At or below this speed a body stands; below kRunSpeed it walks, from there on it runs.
constexpr float kIdleSpeed = 0.01f;
constexpr float kRunSpeed = 0.1f;
// A horizontal velocity this close to zero leaves the facing alone, so a body walking straight
// up or down keeps looking the way it last turned.
constexpr float kTurnThreshold = std::numeric_limits<float>::denorm_min();

constexpr const char* kComposedSkin = "character-base";
constexpr const char* kTubeEmpty = "Tube/tube";
constexpr const char* kTubeWithCaptain = "Tube/tube_check";
constexpr const char* kDieAnimation = "die_grundle";
constexpr const char* kStunAnimation = "stun";

const char* MoveAnimation(float speed, bool bird) {
  if (speed > kIdleSpeed && speed < kRunSpeed) return bird ? "walk_bird" : "walk";
  if (speed >= kRunSpeed) return bird ? "run_bird" : "run";
  return bird ? "idle_bird" : "idle";
}

}  // namespace

void CharacterAnimationController::SetMove(float speed, float xSpeed) {
  _speed = speed;
  _xSpeed = xSpeed;
  hush::AnimatedSkeleton* body = skeleton.Get();
  if (!body) return;
  // The same name with the same loop flag keeps the running animation, so calling this every
  // frame never restarts a walk cycle.
  body->SetAnimation(MoveAnimation(speed, _key), true);
  if (xSpeed > kTurnThreshold && !_right) {
    _right = true;
    body->SetScaleX(1.0f);
  } else if (xSpeed < -kTurnThreshold && _right) {
    _right = false;
    body->SetScaleX(-1.0f);
  }
}

void CharacterAnimationController::SetAnimation(const std::string& animationName) {
  if (hush::AnimatedSkeleton* body = skeleton.Get()) body->SetAnimationName(animationName);
}

void CharacterAnimationController::UpdateSkin(const std::string& skin) {
  if (hush::AnimatedSkeleton* body = skeleton.Get()) body->SetSkin(skin);
}

void CharacterAnimationController::ComposeSkin(const std::string& carried) {
  hush::AnimatedSkeleton* body = skeleton.Get();
  if (!body) return;
  // The body's own look first, then what it carries on top (the carried item wins a slot both
  // map).
  hush::Skin composed(kComposedSkin);
  if (const hush::Skin* look = body->FindSkin(body->initialSkinName())) composed.AddSkin(*look);
  if (const hush::Skin* item = body->FindSkin(carried)) composed.AddSkin(*item);
  body->SetSkin(composed);
}

void CharacterAnimationController::HasKey(bool key, int icon) {
  _key = key;
  // Giving the bird away keeps the composed skin: the plain animations hide the bird's slots.
  if (key) ComposeSkin("Bird/I" + std::to_string(icon));
  SetMove(_speed, _xSpeed);
}

void CharacterAnimationController::HasTube() {
  HasTubeCheck(false);
}

void CharacterAnimationController::HasTubeCheck(bool check) {
  if (check) PoolFx::Show(&PoolFx::FxFireworkPool, transform().position());
  ComposeSkin(check ? kTubeWithCaptain : kTubeEmpty);
  // The tube's slots are not keyed by every animation; show the new attachments at once.
  if (hush::AnimatedSkeleton* body = skeleton.Get()) body->SetSlotsToSetupPose();
}

void CharacterAnimationController::Die() {
  PoolFx::Show(&PoolFx::FxBloodPool, transform().position());
  if (hush::AnimatedSkeleton* body = skeleton.Get()) body->SetAnimation(kDieAnimation, false);
}

void CharacterAnimationController::Stun() {
  if (hush::AnimatedSkeleton* body = skeleton.Get()) body->SetAnimation(kStunAnimation, false);
}
