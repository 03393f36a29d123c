#pragma once
#include <glm/vec3.hpp>

#include "game/props/Usable.h"

/// A goal item the player carries to the start point (a bird, a captain): a player carrying
/// nothing takes it up on reach, and the start point takes it in (StartLevelPoint::Collect).
class GoalItem : public Usable {
 public:
  /// Offered on reach to a player carrying nothing.
  UseOffer Offer(const PropUser& user) const override;
  /// Hides the item, puts the carried look on the user's body and gives it to the user.
  void Use(PropUser& user) override;

  /// Shows (carried) or clears the look of this item on its carrier's body.
  virtual void ShowCarried(CharacterAnimationController& body, bool carried) = 0;
  /// The start point's slot the item fills, or -1: it is gathered with the others of its kind.
  virtual int Slot() const { return -1; }
  /// Whether its carrier's death leaves it where the carrier fell; otherwise it goes back to a
  /// random walkable point of the level.
  virtual bool LiesWhereCarrierFell() const { return true; }
  /// The carrier died: the item shows again at where, ready to be taken up.
  void Drop(glm::vec3 where);
};
