/*
 * Deactivates the item's object while it is carried and reactivates it when dropped.
 */
#include "game/props/GoalItem.h"

#include "engine/core/GameObject.h"

UseOffer GoalItem::Offer(const PropUser& user) const {
  return {.available = user.IsPlayer() && !user.Carried(), .onReach = true};
}

// Leaves the carrier's look alone; clearing that takes ShowCarried with false.
void GoalItem::Drop(glm::vec3 where) {
  transform().SetPosition(where);
  gameObject()->SetActive(true);
}

void GoalItem::Use(PropUser& user) {
  gameObject()->SetActive(false);
  if (CharacterAnimationController* body = user.Animation()) ShowCarried(*body, true);
  user.PickUp(*this);
}
