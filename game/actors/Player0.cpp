#include "game/actors/Player0.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/Enemy.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/TouchPad.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/SkinIdIcon.h"
#include "game/props/CameraTuto.h"
#include "game/core/LevelContext.h"
#include "game/actors/LevelController.h"
#include "game/props/ICabinet.h"
#include "game/props/MissionInLevel.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/UIManager.h"

namespace {

// Speed and facing a revived player shows until the stick moves it: standing, facing right.
constexpr float kReviveIdleSpeed = 0.01f;
// Pushing the stick at least this far towards a shut door this near (world units, from the
// doorway's middle), within about 65 degrees of it, counts as walking into it; the doors around
// are looked at four times a second.
constexpr float kPushStick = 0.3f;
constexpr float kShutDoorReach = 1.6f;
constexpr float kFacingDoor = 0.4f;
constexpr float kDoorLookSeconds = 0.25f;

GamePlayMenu* Hud(const hush::Component& player) {
  LevelContext* level = LevelContext::Of(player);
  return level ? level->Hud() : nullptr;
}

// The use button shows what it will do: a door, a hiding place or a task.
void OfferUse(const hush::Component& player, std::function<void()> action, UseIcon icon) {
  if (GamePlayMenu* hud = Hud(player)) hud->OpenButtonAction(std::move(action), icon);
}

void WithdrawUse(const hush::Component& player) {
  if (GamePlayMenu* hud = Hud(player)) hud->CloseButtonAction();
}

}  // namespace

void Player0::Start() {
  hush::AnimatedSkeleton* body = skeletonAnimation.Get();
  GameManager* session = Root::initDone ? Root::GameManager() : nullptr;
  SkinIdIcon* worn = session && session->skinData ? session->skinData->Selected() : nullptr;
  if (body && worn) {
    body->initialSkinName() = worn->SkinName();
    body->Initialize();
  }
  AddAnimationEvent();
  StartMove();
  if (LevelContext* level = LevelContext::Of(*this)) {
    if (CameraTuto* cameras = level->cameras.Get()) cameras->MainTargetCamera(&transform());
    joystick = level->touchPad;
  }
}

void Player0::Update() {
  // The grace runs while the player sees the level, not under the loading screen.
  if (spareSeconds > 0.0f && !UIManager::LoadingScreenUp()) spareSeconds -= hush::Time::deltaTime;
  if (!isMove || isCabinetHide) return;
  glm::vec3 d = joystick ? joystick->velocityDirection() : glm::vec3(0.0f);
  // The stick moves the body directly; the physics step turns the move into a velocity, so
  // walls still stop it.
  hush::Transform& t = transform();
  t.SetPosition(t.position() + d * hush::Time::deltaTime * kMoveSpeed);
  if (CharacterAnimationController* anim = animationControl.Get())
    anim->SetMove(glm::length(d), d.x);
  doorLookSeconds_ -= hush::Time::deltaTime;
  if (glm::length(d) > kPushStick && doorLookSeconds_ <= 0.0f) {
    doorLookSeconds_ = kDoorLookSeconds;
    OfferShutDoorAhead(glm::vec2(d));
  }
}

void Player0::OfferShutDoorAhead(glm::vec2 direction) {
  // A door's own area offers its button as the player walks in, but an area left on the way
  // (a cupboard's beside the door) takes the button away again; pushing into a shut door always
  // brings it back, so a door never stops the player without saying how it opens.
  LevelController* level = LevelController::Of(*this);
  if (!level || glm::length(direction) < 1e-4f) return;
  glm::vec2 here = transform().position2D();
  glm::vec2 ahead = glm::normalize(direction);
  Usable* nearest = nullptr;
  float nearestDistance = kShutDoorReach;
  for (Usable* prop : level->gameObject()->GetComponentsInChildren<Usable>()) {
    if (!prop->Blocking()) continue;
    glm::vec2 to = prop->transform().position2D() - here;
    float distance = glm::length(to);
    bool facing = distance < 1e-4f || glm::dot(to / distance, ahead) > kFacingDoor;
    // Strictly nearer: of two at one distance the first in the level's order stays.
    if (facing && distance < nearestDistance) {
      nearest = prop;
      nearestDistance = distance;
    }
  }
  if (nearest) Reach(*nearest);
}

void Player0::Die() {
  Character::Die();
  if (onCaught) {
    // A copy: the handler may replace itself.
    if (std::function<void()> handler = onCaught) handler();
    return;
  }
  if (Root::initDone && !isWin) {
    if (UIManager* ui = Root::UIManager()) ui->OpenRevive();
  }
}

void Player0::OnTriggerExit2D(hush::Collider2D* other) {
  if (Usable* prop = Usable::OfArea(other); prop && prop->LeavingWithdraws(*this)) WithdrawUse(*this);
}

void Player0::OfferButton(Usable& prop, UseOffer offer) {
  OfferUse(*this,
      [self = hush::Ref<Player0>(this), target = hush::Ref<Usable>(&prop), once = offer.once] {
        Usable* p = target.Get();
        if (!self || !p) return;
        p->Use(*self);
        if (once) WithdrawUse(*self);
      },
      offer.icon);
}

void Player0::PickUp(hush::Component& item) {
  Character::PickUp(item);
  if (LevelContext* level = LevelContext::Of(*this)) level->goalCarried();
  Play("CollectItem");
}

void Player0::Deliver() {
  Character::Deliver();
  if (LevelContext* level = LevelContext::Of(*this)) level->goalDropped();
  Play("DeliverItem");
}

void Player0::TakeUp(MissionInLevel& mission) {
  Character::TakeUp(mission);
  Play("CollectItem");
}

void Player0::Revive() {
  hush::Log::Info(gameObject()->name + "Revive");
  isMove = true;
  StartRoutine(CanDieAfter3S());
  // The monster that caught the player stands right there: it and any other close by walk off.
  if (LevelController* level = LevelController::Of(*this)) {
    glm::vec2 here = transform().position2D();
    for (const hush::Ref<Enemy>& monster : level->listMonster) {
      if (monster && glm::distance(monster->transform().position2D(), here) < kReviveClearDistance) {
        monster->BackOff(transform().position());
      }
    }
  }
  if (CharacterAnimationController* anim = animationControl.Get())
    anim->SetMove(kReviveIdleSpeed, kReviveIdleSpeed);
}

hush::Routine Player0::CanDieAfter3S() {
  co_await hush::Seconds{kReviveProtectionSeconds};
  isDead = false;
}

void Player0::TryOpen(MissionInLevel* mission) {
  if (mission) OfferButton(*mission, MissionInLevel::kTaskOffer);
}

void Player0::HideInCabinet(ICabinet* cabinet) {
  if (!cabinet) return;
  // The same button leaves the hiding place, and an occupied one cannot be entered.
  if (isCabinetHide || cabinet->State()) {
    ExitInCabinet();
    return;
  }
  cabinetItem = cabinet;
  isCabinetHide = true;
  cabinet->Close();
  if (hush::AnimatedSkeleton* body = skeletonAnimation.Get()) body->SetEnabled(false);
  ShowRing(false);
  // Inside, nothing shoves the player: a monster brushing past would otherwise push the body
  // out of the hiding place's area into another (a door's), whose action then takes the use
  // button and leaves no way out.
  if (hush::Rigidbody2D* rb = rb2D.Get()) {
    rb->SetVelocity(glm::vec2(0.0f));
    rb->bodyType = hush::RigidbodyType2D::Kinematic;
  }
}

void Player0::ExitInCabinet() {
  if (!isCabinetHide) return;
  isCabinetHide = false;
  if (ICabinet* cabinet = cabinetItem.Get()) {
    cabinet->Open();
    cabinetItem.Reset();
  }
  if (hush::AnimatedSkeleton* body = skeletonAnimation.Get()) body->SetEnabled(true);
  ShowRing(true);
  if (hush::Rigidbody2D* rb = rb2D.Get()) rb->bodyType = hush::RigidbodyType2D::Dynamic;
}

void Player0::ShowRing(bool shown) {
  // The body is inside the hiding place; a ring left on the floor in front of it would still
  // mark the player as standing there.
  if (hush::Transform* ring = transform().Find(kRingObjectName)) {
    if (auto* sprite = ring->gameObject()->GetComponent<hush::SpriteRenderer>()) sprite->SetEnabled(shown);
  }
}
