/*
 * Restarts a scale and a turn tween on every enable and switches the object off when the turn
 * completes.
 */
#include "game/economy/ClaimBurstUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace hush;

void ClaimBurstUI::OnEnable() {
  Transform* t = &transform();
  // Clears tweens left by an interrupted burst before the starting pose is set.
  Tweens::KillTarget(t);
  t->localScale = glm::vec3(0.2f);
  t->SetLocalEulerAngles({0, 0, 0});
  Tweens::Scale(t, 1.3f, seconds).SetEase(Ease::OutBack).SetUpdate(true);
  Tweens::LocalRotate(t, {0, 0, -turnDegrees}, seconds).SetUpdate(true).OnComplete([this] {
    gameObject()->SetActive(false);
  });
}
