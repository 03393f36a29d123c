#include "game/actors/EnemyBase.h"

#include <glm/geometric.hpp>

#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/Character.h"
#include "game/actors/MonsterMotion.h"
#include "game/services/AudioObjectController.h"

namespace {

// Above this the monster runs; below it, still moving, it walks.
constexpr float kRunSpeed = 0.1f;

}  // namespace

void EnemyBase::SetMove(float speed, float xSpeed) {
  if (auto* body = skeletonAnimation.Get()) {
    const char* name = speed >= kRunSpeed ? "run" : speed > MonsterMotion::kStill ? "walk" : "idle";
    body->SetAnimationName(name);
  }
  MonsterMotion::Face(transform(), _right, xSpeed);
}

void EnemyBase::StartAttack(Character* character) {
  characterCaught = character;
  isAttack = true;
  if (auto* body = skeletonAnimation.Get()) body->SetAnimationName("attack");
  if (auto* audio = audioControl.Get()) audio->Play(attackSound);
  StartRoutine(StopAttack());
}

hush::Routine EnemyBase::StopAttack() {
  float seconds = MonsterMotion::AttackSeconds(skeletonAnimation.Get());
  co_await hush::Seconds{kKillCheckFraction * seconds};
  // The victim had a tenth of the swing to hide or get away; a character that went (its level
  // closed) or died some other way in the meantime is left alone.
  if (Character* victim = characterCaught.Get()) {
    // Distances are measured in the plane: z only orders drawing.
    float distance = glm::distance(victim->transform().position2D(), transform().position2D());
    if (victim->Catchable() && distance < killDistance) victim->Die();
  }
  co_await hush::Seconds{(1.0f - kKillCheckFraction) * seconds};
  characterCaught.Reset();
  isAttack = false;
}
