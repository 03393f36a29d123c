#include "game/actors/Enemy.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "game/actors/Character.h"
#include "game/services/AudioObjectController.h"
#include "game/actors/MonsterMotion.h"
#include "game/core/LevelContext.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"

void Enemy::StartMove(hush::GameObject* target) {
  if (auto* agent = aiPath.Get()) MonsterMotion::SetUpAgent(*agent, currentSpeed);
  if (auto* setter = aiDestination.Get()) setter->target = target;
  // Its first walk keeps away from the player's start too: it may start hunting from there.
  if (LevelController* level = LevelController::Of(*this); target && level) {
    target->transform().SetPosition(level->RandomPointAwayFrom(level->PlayerStart(), LevelController::kMonsterSpawnDistance));
  }
  StartRoutine(CoroutineSpawnDummy());
}

void Enemy::SpawnDummy() {
  // A dummy that explodes after the level ended asks a monster that no longer hunts.
  if (stopped_) return;
  StartRoutine(CoroutineSpawnDummy());
}

hush::Routine Enemy::CoroutineSpawnDummy() {
  if (timeDropDummy < 0) co_return;
  // Zero means at once, not on the next frame.
  if (timeDropDummy > 0) co_await hush::Seconds{static_cast<float>(timeDropDummy)};
  if (LevelContext* level = LevelContext::Of(*this)) level->dummyWanted(this);
}

void Enemy::ShowHunt(Character* hunted) {
  if (hunted && hunted != hunted_.Get() && hush::Time::time - spottedAt_ >= kSpotRepeatSeconds) {
    // The speaker is spatial: the nearer the monster, the louder.
    if (AudioObjectController* audio = audioControl.Get()) audio->Play(kSpotSound);
    spottedAt_ = hush::Time::time;
  }
  hunted_ = hunted;
  if (huntMark) huntMark->SetActive(hunted != nullptr);
  if (!huntArrow) return;
  // The pointer is for a hunter near enough to matter; it shows only while out of sight.
  LevelContext* level = LevelContext::Of(*this);
  hush::Component* player = level ? level->Player() : nullptr;
  bool near = player && glm::distance(player->transform().position2D(), transform().position2D()) < kPointerUnits;
  huntArrow->SetActive(hunted != nullptr && near);
}

Character* Enemy::hunted() const { return hunted_.Get(); }

void Enemy::Stop() {
  ShowHunt(nullptr);
  stopped_ = true;
  huntsPlayer_ = false;
  StopAllRoutines();
  CancelInvoke();
  // An attack cut short kills nobody; nothing is left half-way.
  characterCaught.Reset();
  isAttack = false;
  SetEnabled(false);
  if (auto* agent = aiPath.Get()) {
    agent->isStopped = true;
    agent->SetEnabled(false);
  }
  SetMove(0.0f, 0.0f);
}

void Enemy::BackOff(glm::vec3 from) {
  if (stopped_) return;
  _timer = kBackOffSeconds;
  LevelController* level = LevelController::Of(*this);
  hush::GameObject* marker = aiDestination ? aiDestination->target.Get() : nullptr;
  if (!level || !marker) return;
  marker->transform().SetPosition(level->RandomPointAwayFrom(from, LevelController::kMonsterSpawnDistance));
  if (auto* agent = aiPath.Get()) agent->SearchPath();
}

void Enemy::Update() {
  if (isAttack) return;
  // Its first hunt counts from when the player sees the level, not under the loading screen.
  if (UIManager::LoadingScreenUp()) return;
  if (_timer < 0.0f) {
    _timer = _timerToFetch();
    hush::GameObject* marker = aiDestination ? aiDestination->target.Get() : nullptr;
    float distance = 0.0f;
    Character* nearest = nullptr;
    if (LevelController* level = LevelController::Of(*this)) {
      nearest = Character::CloseTo(*level, transform().position(), distance);
      // A player busy at a mission task is left to it; the monster does not go for the next
      // nearest character instead, it roams.
      Character* player = nearest && nearest->IsPlayer() ? nearest : nullptr;
      if (player && player->listMission) nearest = nullptr;
      ShowHunt(nearest);
      huntsPlayer_ = player && nearest == player;
      if (nearest) {
        if (distance <= attackDistance) {
          StartAttack(nearest);
          return;
        }
        if (marker) marker->transform().SetPosition(nearest->transform().position());
        if (auto* agent = aiPath.Get()) agent->SearchPath();
      } else if (marker) {
        marker->transform().SetPosition(level->RandomPoint());
      }
    }
  }
  // The music's chase layer plays for as long as some monster goes for the player.
  if (huntsPlayer_) AudioManager::NoteChase();
  _timer -= hush::Time::deltaTime;
  glm::vec3 velocity = aiPath ? aiPath->velocity() : glm::vec3(0.0f);
  SetMove(glm::length(velocity), velocity.x);
}
