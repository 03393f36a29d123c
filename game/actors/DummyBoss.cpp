#include "game/actors/DummyBoss.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/Character.h"
#include "game/actors/Enemy.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/MonsterMotion.h"
#include "game/actors/LevelController.h"
#include "game/services/PoolFx.h"

void DummyBoss::StartFollow(hush::GameObject* target, Enemy* parent) {
  if (auto* agent = aiPath.Get()) MonsterMotion::SetUpAgent(*agent, currentSpeed);
  if (auto* setter = aiDestination.Get()) setter->target = target;
  LevelController* level = LevelController::Of(*this);
  if (target && level) target->transform().SetPosition(level->RandomPoint());
  _parent = parent;
}

void DummyBoss::Explode() {
  // Two characters can touch the dummy in the same physics step, and it only goes at the end
  // of the frame: the second touch must not ask the parent for a second replacement.
  if (gameObject()->isDestroying()) return;
  PoolFx::Show(&PoolFx::FxHitPool, transform().position());
  hush::Destroy(gameObject());
  if (Enemy* parent = _parent.Get()) parent->SpawnDummy();
}

hush::Routine DummyBoss::StartAttack(Character* character) {
  characterCaught = character;
  isAttack = true;
  if (auto* body = skeletonAnimation.Get()) body->SetAnimationName("attack");
  float seconds = MonsterMotion::AttackSeconds(skeletonAnimation.Get());
  co_await hush::Seconds{EnemyBase::kKillCheckFraction * seconds};
  if (Character* victim = characterCaught.Get()) {
    float distance = glm::distance(victim->transform().position2D(), transform().position2D());
    if (!victim->Spared() && distance < EnemyBase::kKillDistance) victim->Die();
  }
  co_await hush::Seconds{(1.0f - EnemyBase::kKillCheckFraction) * seconds};
  characterCaught.Reset();
  isAttack = false;
}

void DummyBoss::SetMove(float speed, float xSpeed) {
  if (auto* body = skeletonAnimation.Get()) body->SetAnimationName(speed > MonsterMotion::kStill ? "run" : "idle");
  MonsterMotion::Face(transform(), _right, xSpeed);
}

void DummyBoss::Update() {
  if (_timer < 0.0f) {
    _timer = kDecideSeconds;
    hush::GameObject* marker = aiDestination ? aiDestination->target.Get() : nullptr;
    LevelController* level = LevelController::Of(*this);
    Enemy* parent = _parent.Get();
    glm::vec2 here = transform().position2D();
    // On its leash the dummy goes for whoever is nearest; off it, it comes back to its monster.
    // A dummy whose monster is gone has no leash left and keeps hunting.
    bool onLeash = !parent || glm::distance(here, parent->transform().position2D()) < kLeashDistance;
    if (marker) {
      if (!onLeash) {
        marker->transform().SetPosition(parent->transform().position());
      } else if (level) {
        float distance = 0.0f;
        Character* nearest = Character::CloseTo(*level, transform().position(), distance);
        marker->transform().SetPosition(nearest ? nearest->transform().position() : level->RandomPoint());
      }
    }
  }
  _timer -= hush::Time::deltaTime;
  glm::vec3 velocity = aiPath ? aiPath->velocity() : glm::vec3(0.0f);
  SetMove(glm::length(velocity), velocity.x);
}
