/*
 * Decides who is offered a hiding place.
 */
#include "game/props/ICabinet.h"

#include "game/core/LevelContext.h"

UseOffer ICabinet::Offer(const PropUser& user) const {
  if (!user.IsPlayer() || user.IsHidden()) return {};
  if (!HidesInMissionGoal()) {
    LevelContext* level = LevelContext::Of(*this);
    // With no level context found, the place is still offered.
    if (level && level->MissionMode()) return {};
  }
  return {.available = true, .icon = UseIcon::Hide};
}
