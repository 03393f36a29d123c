#include "game/actors/Character.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/DummyBoss.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/Door.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObjectController.h"

namespace {

// A dying character calls for help a little less than half the time, so a level full of
// deaths does not become a chorus.
constexpr float kHelpCallAbove = 0.6f;
// Companions mostly pass through a door and let it shut behind them; now and then one leaves
// it open.
constexpr float kQuickDoorAbove = 0.2f;

constexpr const char* kDummyLayer = "Dummy";
constexpr const char* kStunAnimation = "stun";
constexpr const char* kFootstepEvent = "footstep";

}  // namespace

void Character::Play(const std::string& sound) {
  if (AudioObjectController* audio = audioControl.Get()) audio->Play(sound);
}

void Character::Die() {
  // A pending stun recovery or revive protection must not bring a dead character back.
  StopAllRoutines();
  hush::Log::Info(gameObject()->name + "Die");
  StopMove();
  isDead = true;
  if (CharacterAnimationController* anim = animationControl.Get()) anim->Die();
  if (hush::Component* carried = keyDrop.Get()) {
    if (auto* key = dynamic_cast<KeyLevel*>(carried)) {
      // The bird lies where its carrier fell, ready to be picked up again.
      key->transform().SetPosition(transform().position());
      key->gameObject()->SetActive(true);
      keyDrop.Reset();
    } else if (auto* captain = dynamic_cast<BossCaptainWoggle*>(carried)) {
      if (LevelController* level = LevelController::Of(*this))
        captain->transform().SetPosition(level->RandomPoint());
      captain->gameObject()->SetActive(true);
      keyDrop.Reset();
    }
    if (MissionInLevel* mission = listMission.Get(); mission && !mission->completed) {
      mission->NotComplete();
      listMission.Reset();
    }
  }
  if (hush::Random::Value() > kHelpCallAbove) Play("Helpme");
}

void Character::HitDummy() {
  hush::Log::Info(gameObject()->name + "HitDummy");
  StopMove();
  isStunned = true;
  // The player hears its own stun; a companion's happens out of earshot as far as the mix goes.
  if (gameObject()->CompareTag(GameTags::kPlayer)) AudioManager::PlayEvent("Stunned");
  if (CharacterAnimationController* anim = animationControl.Get()) anim->Stun();
  StartRoutine(StopStun());
}

hush::Routine Character::StopStun() {
  float seconds = 0.0f;
  if (hush::AnimatedSkeleton* body = skeletonAnimation.Get())
    seconds = body->GetDuration(kStunAnimation);
  co_await hush::Seconds{seconds};
  // A character that died meanwhile stays down (and keeps its stunned flag).
  if (isDead) co_return;
  StartMove();
  isStunned = false;
}

void Character::StartMove() {
  hush::Log::Info(gameObject()->name + "StartMove");
  isMove = true;
}

void Character::StopMove() {
  hush::Log::Info(gameObject()->name + "StopMove");
  isMove = false;
}

void Character::Stop() {
  StopAllRoutines();
  SetEnabled(false);
  if (CharacterAnimationController* anim = animationControl.Get()) anim->SetMove(0.0f, 0.0f);
}

bool Character::LyingDead() const {
  return isDead && !isMove;
}

void Character::OnTriggerEnter2D(hush::Collider2D* other) {
  if (LyingDead() || !other || !other->gameObject()->CompareTag(GameTags::kItemActivated)) return;
  if (Door* door = other->gameObject()->GetComponentInParent<Door>()) InteractWithDoor(door);
}

void Character::InteractWithDoor(Door* door) {
  if (!door) return;
  if (hush::Random::Value() > kQuickDoorAbove) {
    door->OpenQuick();
  } else {
    door->Open();
  }
}

void Character::OnCollisionEnter2D(hush::Collision2D& collision) {
  if (isDead || !collision.gameObject) return;
  if (collision.gameObject->layer != hush::LayerMask::NameToLayer(kDummyLayer)) return;
  DummyBoss* dummy = collision.gameObject->GetComponent<DummyBoss>();
  if (!dummy) return;
  dummy->Explode();
  HitDummy();
}

void Character::AddAnimationEvent() {
  hush::AnimatedSkeleton* body = skeletonAnimation.Get();
  if (!body || eventSubscription_ >= 0) return;
  eventSource_ = body;
  eventSubscription_ =
      body->OnEvent().Subscribe([this](const hush::SkeletonEvent& e) { HandleEvent(e); });
}

void Character::HandleEvent(const hush::SkeletonEvent& e) {
  if (e.name == kFootstepEvent) Play("CharacterFootStep");
}

void Character::OnDestroy() {
  // The skeleton may outlive this component (it is removed on its own); it must not call back.
  if (hush::AnimatedSkeleton* body = eventSource_.Get(); body && eventSubscription_ >= 0) {
    body->OnEvent().Unsubscribe(eventSubscription_);
  }
  eventSubscription_ = -1;
}
