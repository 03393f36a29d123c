/*
 * Carries out the reactions that walking characters share, and picks characters out of a level's
 * list. Physics contacts are the main way in: a trigger leads through Reach to using a prop or
 * offering a button, while touching a dummy leads through HitDummy to the timed StopStun. The
 * flags isDead, isMove and isStunned link these paths, so a late recovery or a new contact can
 * tell what happened before it. Footsteps arrive separately, through a subscription that
 * AddAnimationEvent makes and OnDestroy ends.
 */
#include "game/actors/Character.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/Stunner.h"
#include "game/props/GameTags.h"
#include "game/actors/LevelController.h"
#include "game/props/GoalItem.h"
#include "game/props/MissionInLevel.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObjectController.h"

namespace {

// A dying character calls for help a little less than half the time, so a level full of
// deaths does not become a chorus.
constexpr float kHelpCallAbove = 0.6f;

constexpr const char* kDummyLayer = "Dummy";
constexpr const char* kStunAnimation = "stun";
constexpr const char* kFootstepEvent = "footstep";

}  // namespace

// Scans the list once, starting from the largest float so that the first catchable character is
// taken. With catchable ones at 5, 3 and 3 units it returns the second and sets distance to 3.
Character* Character::CloseTo(const LevelController& level, glm::vec3 position, float& distance) {
  distance = std::numeric_limits<float>::max();
  Character* best = nullptr;
  for (const hush::Ref<Character>& ref : level.listCharacter) {
    Character* c = ref.Get();
    if (!c || !c->Catchable()) continue;
    float d = glm::distance(c->transform().position(), position);
    if (d < distance) {  // strictly nearer: on a tie the earlier character stays
      distance = d;
      best = c;
    }
  }
  return best;
}

Character* Character::RandomOf(const LevelController& level) {
  return LevelController::PickExisting(level.listCharacter);
}

void Character::Play(const std::string& sound) {
  if (AudioObjectController* audio = audioControl.Get()) audio->Play(sound);
}

void Character::Die() {
  // A pending stun recovery or revive protection must not bring a dead character back.
  StopAllRoutines();
  hush::Log::Info(gameObject()->name + "Die");
  // Clearing isMove along with setting isDead is what makes LyingDead true; a later StartMove lets
  // the body reach props again even while isDead still holds.
  StopMove();
  isDead = true;
  if (CharacterAnimationController* anim = animationControl.Get()) anim->Die();
  if (hush::Component* carried = keyDrop.Get()) {
    // Other carried components, such as a companion's mission, fail this cast and are not dropped.
    if (auto* item = dynamic_cast<GoalItem*>(carried)) {
      glm::vec3 at = transform().position();
      if (!item->LiesWhereCarrierFell()) {
        LevelController* level = LevelController::Of(*this);
        // Without a level there is no random point to ask for, so the item stays where it is.
        at = level ? level->RandomPoint() : item->transform().position();
      }
      item->Drop(at);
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
  // With no skeleton the wait is zero seconds, so the stun still ends.
  float seconds = 0.0f;
  if (hush::AnimatedSkeleton* body = skeletonAnimation.Get())
    seconds = body->GetDuration(kStunAnimation);
  co_await hush::Seconds{seconds};
  // A character that died meanwhile stays down (and keeps its stunned flag).
  if (isDead) co_return;
  // An override of StartMove still sees isStunned set, because the flag is cleared afterwards.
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
  // This also cancels a pending StopStun, which would otherwise let the character move again after
  // the level's end.
  StopAllRoutines();
  SetEnabled(false);
  if (CharacterAnimationController* anim = animationControl.Get()) anim->SetMove(0.0f, 0.0f);
}

bool Character::LyingDead() const {
  return isDead && !isMove;
}

void Character::OnTriggerEnter2D(hush::Collider2D* other) {
  if (LyingDead()) return;
  if (Usable* prop = Usable::OfArea(other)) Reach(*prop);
}

// For a character without a use button OfferButton does nothing, so a prop that needs a press is
// passed by.
void Character::Reach(Usable& prop) {
  UseOffer offer = prop.Offer(*this);
  if (!offer.available) return;
  if (offer.onReach) {
    prop.Use(*this);
  } else {
    OfferButton(prop, offer);
  }
}

CharacterAnimationController* Character::Animation() const { return animationControl.Get(); }

void Character::TakeUp(MissionInLevel& mission) { listMission = &mission; }

void Character::OnCollisionEnter2D(hush::Collision2D& collision) {
  // Tests isDead rather than LyingDead, so a revived character under protection walks but cannot
  // be stunned.
  if (isDead || !collision.gameObject) return;
  if (collision.gameObject->layer != hush::LayerMask::NameToLayer(kDummyLayer)) return;
  Stunner* dummy = collision.gameObject->GetComponent<Stunner>();
  if (!dummy) return;
  dummy->Explode();
  HitDummy();
}

void Character::AddAnimationEvent() {
  hush::AnimatedSkeleton* body = skeletonAnimation.Get();
  if (!body || eventSubscription_ >= 0) return;
  // Remembers the skeleton actually subscribed to, so OnDestroy unsubscribes from that one even if
  // skeletonAnimation has since changed.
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
