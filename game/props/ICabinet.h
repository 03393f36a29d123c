#pragma once
#include "game/props/Usable.h"

/// A hiding place (a cabinet or a pipe): all the player needs to hide in it and leave it. Its
/// use button hides the player, and pressed again lets it out.
class ICabinet : public Usable {
 public:
  /// True while closed, that is, occupied.
  virtual bool State() const = 0;
  /// Shows the closed look and marks it occupied.
  virtual void Close() = 0;
  /// Shows the open look and marks it free.
  virtual void Open() = 0;
  /// Whether it hides the player in the missions goal too.
  virtual bool HidesInMissionGoal() const { return true; }

  /// Hiding, to a player out in the open (in the missions goal only where it hides then).
  UseOffer Offer(const PropUser& user) const override;
  /// The user hides, or leaves its hiding place.
  void Use(PropUser& user) override { user.HideIn(*this); }
  /// Leaving takes the button away unless the player is hidden: the button is the way out.
  bool LeavingWithdraws(const PropUser& user) const override { return !user.IsHidden(); }
};
