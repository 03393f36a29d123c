#include "game/actors/DoctorBoss.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/MonsterMotion.h"
#include "game/core/LevelContext.h"
#include "game/props/CanvasBoss.h"

namespace {

// The body controller takes speeds on a scale where 0.01 to 0.1 walks: the doctor ambles
// whatever its agent's speed in world units.
constexpr float kBodySpeedScale = 0.01f;

}  // namespace

void DoctorBoss::Start() {
  if (LevelContext* level = LevelContext::Of(*this); level && level->goal) {
    if (auto* bubble = canvasControl.Get()) bubble->Find(level->goal());
  }
  if (auto* agent = _aiPath.Get()) MonsterMotion::SetUpAgent(*agent, moveSpeed);
  if (listPoint.empty()) return;
  // The points are laid out under the doctor in the level; hung beside it instead, they stay
  // where they are while it walks.
  if (hush::GameObject* first = listPoint.front().Get()) {
    if (hush::Transform* holder = first->transform().parent(); holder && holder != &transform()) {
      holder->SetParent(transform().parent(), true);
    } else if (holder == &transform()) {
      // Points placed straight under the doctor: each one moves out on its own.
      for (auto& point : listPoint) {
        if (point) point->transform().SetParent(transform().parent(), true);
      }
    }
  }
  if (auto* setter = _aiDestinationSetter.Get()) setter->target = listPoint.front();
}

void DoctorBoss::Update() {
  bool reached = _aiPath && _aiPath->reachedDestination();
  if ((reached || _timer < 0.0f) && !listPoint.empty()) {
    _index = (_index + 1) % static_cast<int>(listPoint.size());
    _timer = kGiveUpSeconds;
    if (auto* setter = _aiDestinationSetter.Get()) setter->target = listPoint[_index];
  }
  _timer -= hush::Time::deltaTime;
  glm::vec3 velocity = _aiPath ? _aiPath->velocity() : glm::vec3(0.0f);
  if (auto* body = skeDobbin.Get()) body->SetMove(glm::length(velocity) * kBodySpeedScale, velocity.x);
}
